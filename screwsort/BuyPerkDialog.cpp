// UIManager: the buy-booster dialog (name, picture, use line, price, turning light rays).
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/core/RectTransform.h"
#include "frame/Animations.h"
#include "screwsort/PerkArt.h"
#include "screwsort/UIManager.h"

namespace screwsort::scene {

// Fills the offer first and shows it last, so the panel never opens with the previous booster's
// text or price. DisplayHideAddPerkDialog is the one switch for the panel: opening goes through
// the shared Animations object when there is one and a plain SetActive otherwise, and closing also
// brings the other buttons back. Each scene reference is tested before use, so a missing one only
// leaves its part out.
void UIManager::ShowBuyPerkDialog(const std::string& headerValue, const eng::ShapeDef& sprite,
                                  const std::string& use, int price) {
    if (shine) {
        eng::Tweens::Kill(shine.Get());
        // The old turn is killed first so reopening does not stack rotations. Unscaled time keeps
        // the rays turning, at about 20 degrees a second, while the game's time scale is 0.
        eng::Tweens::RotateAdd(shine.Get(), {0, 0, 179}, 9.0f)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Incremental)
            .SetUnscaled();
    }
    if (watchAdToGetPerk) {
        eng::Tweens::Kill(watchAdToGetPerk.Get());
        watchAdToGetPerk->transform().SetLocalScale(eng::Vec3{1, 1, 1});
    }
    if (headerText) headerText->text = headerValue;
    if (useText) useText->text = use;
    // Each picture is drawn at its own size.
    for (auto& img : mainImage)
        if (img)
            if (auto* rt = img->gameObject().GetComponent<eng::RectTransform>())
                img->SetShape(art::ScaledTo(sprite, rt->sizeDelta().x));
    if (perkPriceText) perkPriceText->text = std::to_string(price);
    DisplayHideAddPerkDialog(true);
}

void UIManager::DisplayHideAddPerkDialog(bool state) {
    if (!buyPerksPanel) return;
    if (state) {
        if (frame::Animations* anim = frame::Animations::instance.Get())
            anim->OpenPanel(buyPerksPanel.Get(), false);
        else
            buyPerksPanel->SetActive(true);
        return;
    }
    if (buyPerksPanel->activeSelf()) ClasePanel(buyPerksPanel.Get());
    if (btns) btns->SetActive(true);
    if (getIt) getIt->SetActive(false);
    if (watchAdToGetPerk) eng::Tweens::Kill(watchAdToGetPerk.Get());
}

}  // namespace screwsort::scene
