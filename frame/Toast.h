// Short messages over any screen: the scene toast every caller uses (`Toast::current`) and the
// persistent toast (`ToastWrapper::Toast`) that survives scene loads. Both show through ToastFace;
// they differ only in what a second message does to the first one's hide.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/Text.h"

namespace frame {

// Every toast that shows or hides (text, shown, persistent), for observers such as the driver.
inline eng::Signal<std::string, bool, bool> ToastChanged;

// What both toasts share: a label and a group on the toast's own objects, opacity 1 to show and
// 0 to hide, a small pop, and a hide scheduled on game time.
class ToastFace : public eng::Component {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;

    void Hide();
    // The text on screen and whether it shows (for the driver and tests).
    std::string text() const;
    bool visible() const;
    void Inspect(eng::Inspector& in) const override;

protected:
    // The message label; each toast keeps it in a field of its own name.
    virtual eng::Ref<eng::Text>& label() = 0;
    virtual const eng::Ref<eng::Text>& label() const = 0;
    // Takes the label and group from the toast's objects where not set, and hides it.
    void FindParts();
    // Sets the message, shows it and schedules Hide after `hideDelay` seconds.
    void Present(const std::string& message, float hideDelay);
    // The persistent toast reports itself as such to ToastChanged.
    virtual bool persistent() const { return false; }
};

// The scene's toast. A later message does not cancel an earlier one's hide, so a second message
// shown before the first one's time is up disappears with the first.
class Toast : public ToastFace {
public:
    static inline eng::Ref<Toast> current;

    eng::Ref<eng::Text> toast_Text;

    void Show(const std::string& message, float hideDelay);

protected:
    eng::Ref<eng::Text>& label() override { return toast_Text; }
    const eng::Ref<eng::Text>& label() const override { return toast_Text; }
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace frame

namespace ToastWrapper {

// The persistent toast: each message stays its full time (a new one cancels the pending hide).
class Toast : public frame::ToastFace {
public:
    static inline eng::Ref<Toast> _instance;

    eng::Ref<eng::Text> _text;

    void Show(const std::string& message, float hideDelay);

    std::string TypeName() const override { return "ToastWrapper::Toast"; }

protected:
    bool persistent() const override { return true; }
    eng::Ref<eng::Text>& label() override { return _text; }
    const eng::Ref<eng::Text>& label() const override { return _text; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ToastWrapper

namespace frame {
// Shows `message` on the scene toast when the scene has one (the usual call of every mode).
void ShowToast(const std::string& message, float hideDelay);
}  // namespace frame
