// Toast timing: the scene toast keeps every scheduled hide, the persistent one only the last.
#include "frame/Toast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tweens.h"

namespace {

eng::Routine HideAfter(float seconds, std::function<void()> hide) {
    co_await eng::WaitSeconds{seconds};
    hide();
}

}  // namespace

namespace frame {

void ToastFace::FindParts() {
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<eng::CanvasGroup>();
    if (!label()) label() = gameObject().GetComponentInChildren<eng::Text>(true);
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void ToastFace::Present(const std::string& message, float hideDelay) {
    if (label()) label()->text = message;
    if (_canvasGroup) _canvasGroup->alpha = 1;
    // A small pop of the box so a message never snaps in; opacity itself follows the rules exactly.
    if (gameObject().childCount() > 0) {
        eng::GameObject* box = gameObject().GetChild(0);
        eng::Tweens::Kill(box);
        box->transform().SetLocalScale(0.9f);
        eng::Tweens::Scale(box, 1.0f, 0.18f).SetEase(eng::Ease::OutBack);
    }
    StartRoutine(HideAfter(hideDelay, [this] { Hide(); }));
    ToastChanged.Invoke(message, true, persistent());
}

void ToastFace::Hide() {
    const bool was = visible();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (was) ToastChanged.Invoke(text(), false, persistent());
}

std::string ToastFace::text() const { return label() ? label()->text : std::string(); }

bool ToastFace::visible() const {
    return _canvasGroup && _canvasGroup->alpha > 0 && gameObject().activeInHierarchy();
}

void ToastFace::Inspect(eng::Inspector& in) const {
    in.Field("text", text());
    in.Field("visible", visible());
}

void Toast::Awake() {
    current = this;
    FindParts();
}

void Toast::OnDestroy() {
    if (current.Get() == this) current.Reset();
}

void Toast::Show(const std::string& message, float hideDelay) {
    // Above any dialog the screen opened after the toast was built.
    gameObject().SetAsLastSibling();
    Present(message, hideDelay);
}

void ShowToast(const std::string& message, float hideDelay) {
    if (Toast::current) Toast::current->Show(message, hideDelay);
}

}  // namespace frame

namespace ToastWrapper {

void Toast::Awake() {
    if (_instance && _instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    _instance = this;
    // The parent holds the toast's canvas; it has to come along across loads.
    eng::GameObject* keep = gameObject().parent() ? gameObject().parent() : &gameObject();
    while (keep->parent()) keep = keep->parent();
    engine().DontDestroyOnLoad(keep);
}

void Toast::Start() { FindParts(); }

void Toast::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void Toast::Show(const std::string& message, float hideDelay) {
    StopAllRoutines();  // a new message gets its full time
    Present(message, hideDelay);
}

}  // namespace ToastWrapper
