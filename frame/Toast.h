// Short messages over any screen: the scene toast every caller uses (`Toast::current`) and the
// persistent toast (`ToastWrapper::Toast`) that survives scene loads.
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

// The scene's toast. A later message does not cancel an earlier one's hide, so a second message
// shown before the first one's time is up disappears with the first.
class Toast : public eng::Component {
public:
    static inline eng::Ref<Toast> current;

    eng::Ref<eng::Text> toast_Text;
    eng::Ref<eng::CanvasGroup> _canvasGroup;

    void Show(const std::string& message, float hideDelay);
    void Hide();
    // The text on screen and whether it shows (for the driver and tests).
    std::string text() const { return toast_Text ? toast_Text->text : std::string(); }
    bool visible() const;

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace frame

namespace ToastWrapper {

// The persistent toast: each message stays its full time (a new one cancels the pending hide).
class Toast : public eng::Component {
public:
    static inline eng::Ref<Toast> _instance;

    eng::Ref<eng::Text> _text;
    eng::Ref<eng::CanvasGroup> _canvasGroup;

    void Show(const std::string& message, float hideDelay);
    void Hide();
    std::string text() const { return _text ? _text->text : std::string(); }
    bool visible() const;

    std::string TypeName() const override { return "ToastWrapper::Toast"; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ToastWrapper

namespace frame {
// Shows `message` on the scene toast when the scene has one (the usual call of every mode).
void ShowToast(const std::string& message, float hideDelay);
}  // namespace frame
