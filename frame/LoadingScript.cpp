// Scene changes behind the overlay, one at a time, and back-key routing outside them.
#include "frame/LoadingScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"

namespace frame {

using namespace eng;

namespace {
// Drives the overlay with coroutines that fade the canvas group, play a random animation and block
// touches meanwhile. A scene change covers the screen, loads, then uncovers, raising
// ChangeProgress at each stage; a brief show only fades in, holds and fades out. Both use the same
// tween and canvas group, so a change stops a brief show, and a brief show is refused during a
// change.
constexpr float kFadeSeconds = 0.5f;
constexpr float kBriefHoldSeconds = 1.0f;
// The colouring screen prepares its picture after the load; the overlay stays up meanwhile.
constexpr float kColoringExtraSeconds = 1.0f;
}  // namespace

void LoadingScript::Awake() {
    // The first instance stays. A later one destroys its whole object and returns before it can
    // take over the shared pointer.
    if (instance && instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
    SetBlocking(false);
    if (loadingCanvas) loadingCanvas->alpha = 0;
}

void LoadingScript::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (instance.Get() == this) instance.Reset();
}

void LoadingScript::ChangeScene(const std::string& sceneName, bool right, float delay) {
    // A request made during a change is dropped, not queued, and lastScene_ keeps the name of the
    // running change.
    if (changing()) return;
    // A brief overlay would uncover the screen in the middle of the change.
    if (!brief_.expired()) StopRoutine(brief_);
    lastScene_ = sceneName;
    loadingCoroutine = StartRoutine(Change(sceneName, right, delay));
}

// The name is taken by value because the routine outlives the call; a reference could dangle after
// the first wait.
Routine LoadingScript::Change(std::string sceneName, bool right, float delay) {
    ChangeProgress.Invoke(sceneName, "started");
    Mirror(right);
    // Touches are blocked before the delay, while the overlay is still transparent, so nothing can
    // be pressed between the request and the cover.
    SetBlocking(true);
    co_await WaitSeconds{delay};
    PlayRandomAnimation();
    co_await FadeTo(1);
    ChangeProgress.Invoke(sceneName, "covered");
    // Waits capture only `this`: the state they read lives on the component.
    pendingLoad_ = engine().LoadScene(sceneName);
    // A missing load handle counts as finished; otherwise the overlay would wait forever.
    co_await WaitUntil{[this] { return !pendingLoad_ || pendingLoad_->done; }};
    pendingLoad_.reset();
    if (sceneName == "Coloring") co_await WaitSeconds{kColoringExtraSeconds};
    // Ends any earlier fade so that two tweens never write the alpha together.
    fade_.Kill();
    fade_ = Tweens::Value(loadingCanvas ? loadingCanvas->alpha : 1.0f, 0, kFadeSeconds,
                          [this](float a) {
                              if (loadingCanvas) loadingCanvas->alpha = a;
                          })
                .SetTarget(&gameObject())
                .SetEase(Ease::Linear)
                .OnComplete([this] {
                    // The overlay is released and the coroutine handle cleared before "uncovered"
                    // is raised, so listeners find the change already over.
                    FinishOverlay();
                    loadingCoroutine.reset();
                    ChangeProgress.Invoke(lastScene_, "uncovered");
                });
    co_await WaitWhile{[this] { return fade_.IsActive(); }};
}

void LoadingScript::Loading(float canvasAlpha) {
    if (changing()) return;  // the change owns the overlay until its fade-out ends
    if (!brief_.expired()) StopRoutine(brief_);
    brief_ = StartRoutine(ShowBriefly(canvasAlpha));
}

// Lasts about two seconds: half a second in, one second held, half a second out.
Routine LoadingScript::ShowBriefly(float canvasAlpha) {
    Mirror(true);
    SetBlocking(true);
    PlayRandomAnimation();
    co_await FadeTo(canvasAlpha);
    co_await WaitSeconds{kBriefHoldSeconds};
    co_await FadeTo(0);
    FinishOverlay();
}

Routine LoadingScript::FadeTo(float alpha) {
    fade_.Kill();
    // Starts from the current alpha, so taking over a half-faded overlay causes no jump. The time
    // is fixed, whatever the distance.
    fade_ = Tweens::Value(loadingCanvas ? loadingCanvas->alpha : 0.0f, alpha, kFadeSeconds,
                          [this](float a) {
                              if (loadingCanvas) loadingCanvas->alpha = a;
                          })
                .SetTarget(&gameObject())
                .SetEase(Ease::Linear);
    co_await WaitWhile{[this] { return fade_.IsActive(); }};
}

void LoadingScript::FinishOverlay() {
    if (loadingAnim) loadingAnim->Stop();
    SetBlocking(false);
}

void LoadingScript::Mirror(bool right) {
    if (gameObject().childCount() == 0) return;
    // Relies on the art being the first child; another object placed before it would be mirrored
    // instead.
    GameObject* art = gameObject().GetChild(0);
    Vec3 s = art->transform().localScale();
    // The scale is set, not multiplied, so repeated calls in one direction do not flip the art
    // back.
    s.x = right ? -1.0f : 1.0f;
    art->transform().SetLocalScale(s);
}

void LoadingScript::SetBlocking(bool on) {
    if (!loadingCanvas) return;
    loadingCanvas->interactable = on;
    loadingCanvas->blocksRaycasts = on;
}

void LoadingScript::PlayRandomAnimation() {
    if (!loadingAnim) return;
    lastState_ = std::to_string(engine().random().Range(0, TotalAnim));
    loadingAnim->Play(lastState_);
}

void LoadingScript::Update() {
    // On release, as the platform's back gesture completes; a press alone does nothing.
    if (Input::GetKeyUp(Key::Back) && !changing()) OnEscape.Invoke();
}

void LoadingScript::Inspect(Inspector& in) const {
    in.Field("TotalAnim", TotalAnim);
    in.Field("changing", changing());
    in.Field("loadingAnim", loadingAnim);
    in.Field("loadingCanvas", loadingCanvas);
    in.Field("lastScene", lastScene_);
    in.Field("lastAnimation", lastState_);
    in.Field("escapeHandlers", OnEscape.listenerCount());
}

}  // namespace frame
