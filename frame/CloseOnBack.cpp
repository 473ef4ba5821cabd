// Back-key closing of dialogs: a handler on LoadingScript::OnEscape while the button shows.
#include "frame/CloseOnBack.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/ui/Button.h"
#include "frame/LoadingScript.h"

namespace frame {

void CloseOnBack::OnEnable() {
    open_.emplace_back(this);
    handler_ = LoadingScript::OnEscape.AddListener([this] { OnBack(); }, this);
}

void CloseOnBack::OnDisable() {
    LoadingScript::OnEscape.RemoveListener(handler_);
    std::erase_if(open_, [this](const eng::Ref<CloseOnBack>& r) { return !r || r.Get() == this; });
}

bool CloseOnBack::Topmost() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (*it && (*it)->isActiveAndEnabled()) return it->Get() == this;
    return false;
}

void CloseOnBack::OnBack() {
    const std::int64_t frame = engine().time().frameCount;
    if (frame == lastCloseFrame_ || !Topmost()) return;
    auto* button = gameObject().GetComponent<eng::Button>();
    // A button that does not take taps yet (popping in, or switched off) does not close either.
    if (!button || !button->interactable) return;
    lastCloseFrame_ = frame;
    button->Click();
}

void CloseOnBack::Inspect(eng::Inspector& in) const { in.Field("topmost", Topmost()); }

}  // namespace frame
