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

// A small pop of the box so a message never snaps in; opacity itself follows the rules exactly.
void Pop(eng::GameObject& go) {
    if (go.childCount() == 0) return;
    eng::GameObject* box = go.GetChild(0);
    eng::Tweens::Kill(box);
    box->transform().SetLocalScale(0.9f);
    eng::Tweens::Scale(box, 1.0f, 0.18f).SetEase(eng::Ease::OutBack);
}

template <class T>
void FindParts(T& toast, eng::Ref<eng::Text>& text, eng::Ref<eng::CanvasGroup>& group) {
    if (!group) group = toast.gameObject().template GetComponent<eng::CanvasGroup>();
    if (!text) text = toast.gameObject().template GetComponentInChildren<eng::Text>(true);
}

}  // namespace

namespace frame {

void Toast::Awake() {
    current = this;
    FindParts(*this, toast_Text, _canvasGroup);
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void Toast::OnDestroy() {
    if (current.Get() == this) current.Reset();
}

void Toast::Show(const std::string& message, float hideDelay) {
    // Above any dialog the screen opened after the toast was built.
    gameObject().SetAsLastSibling();
    if (toast_Text) toast_Text->text = message;
    if (_canvasGroup) _canvasGroup->alpha = 1;
    Pop(gameObject());
    StartRoutine(HideAfter(hideDelay, [this] { Hide(); }));
    ToastChanged.Invoke(message, true, false);
}

void Toast::Hide() {
    const bool was = visible();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (was) ToastChanged.Invoke(text(), false, false);
}

bool Toast::visible() const {
    return _canvasGroup && _canvasGroup->alpha > 0 && gameObject().activeInHierarchy();
}

void Toast::Inspect(eng::Inspector& in) const {
    in.Field("text", text());
    in.Field("visible", visible());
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

void Toast::Start() {
    FindParts(*this, _text, _canvasGroup);
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void Toast::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void Toast::Show(const std::string& message, float hideDelay) {
    StopAllRoutines();  // a new message gets its full time
    if (_text) _text->text = message;
    if (_canvasGroup) _canvasGroup->alpha = 1;
    Pop(gameObject());
    StartRoutine(HideAfter(hideDelay, [this] { Hide(); }));
    frame::ToastChanged.Invoke(message, true, true);
}

void Toast::Hide() {
    const bool was = visible();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (was) frame::ToastChanged.Invoke(text(), false, true);
}

bool Toast::visible() const {
    return _canvasGroup && _canvasGroup->alpha > 0 && gameObject().activeInHierarchy();
}

void Toast::Inspect(eng::Inspector& in) const {
    in.Field("text", text());
    in.Field("visible", visible());
}

}  // namespace ToastWrapper
