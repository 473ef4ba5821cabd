// UIManager: the coin counter, booster counts by kind, panel helpers, praise text, and the
// tool-box logo's flight to the landing point at the left screen edge.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/Camera.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/NumberFormat.h"
#include "frame/Animations.h"
#include "screwsort/rules/ScrewPrefs.h"
#include "screwsort/GameManager.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewMotion.h"
#include "screwsort/UIManager.h"

namespace screwsort::scene {

namespace {
// Serves the level's HUD: the coin text, panels, a praise text that hides itself and the flight of
// the tool-box logo. Booster counts are not stored here but read from and written to
// ScrewGlobalValues::progress(). AlignUIWithSprite works out the landing point that ToolBoxFlight
// later aims at, so it has to run first. During that flight full boxes are held back through the
// GameManager's state.
constexpr float kAppreciationSeconds = 1.5f;  // the praise stays this long
}  // namespace

void UIManager::DisplayCoins(int coins) {
    if (coinsText) coinsText->text = eng::FormatN0(static_cast<int64_t>(coins));
}

int UIManager::GetValue(PerkType kind) const { return ScrewGlobalValues::progress().PerkCount(kind); }

void UIManager::SetValue(PerkType kind, int value) {
    ScrewGlobalValues::progress().SetPerkCount(kind, value);
}

// A minus takes one off whatever value says, a plus adds value, and another sign writes the count
// back unchanged. From 3 with value 5, minus stores 2 and plus adds 5.
void UIManager::SePerkValue(PerkType kind, char ch, int value) {
    const int count = GetValue(kind);
    if (ch == '-')
        SetValue(kind, count - 1);
    else if (ch == '+')
        ScrewGlobalValues::progress().AddPerks(kind, value);
    else
        SetValue(kind, count);
}

// Leaves the closing to the shared animation object if there is one; without it the panel is
// simply switched off at once.
void UIManager::ClasePanel(eng::GameObject* panel) {
    if (!panel) return;
    if (frame::Animations* anim = frame::Animations::instance.Get())
        anim->CloseColorPallete(panel);
    else
        panel->SetActive(false);
}

void UIManager::OnPanel(eng::GameObject* t) {
    if (!t) return;
    t->SetActive(true);
    // Puts the panel's inner content back to full size in case it was left scaled. Both counts are
    // tested because GetChild(0) needs a child to return.
    if (t->childCount() > 0 && t->GetChild(0)->childCount() > 0)
        t->GetChild(0)->GetChild(0)->transform().SetLocalScale(eng::Vec3{1, 1, 1});
}

void UIManager::OffPanel(eng::GameObject* t) {
    if (t) t->SetActive(false);
}

void UIManager::ShowAppreciationText(const std::string& message) {
    if (!appreText) return;
    appreText->text = message;
    appreText->gameObject().SetActive(true);
    StartRoutine(HideAppreciationLater());
}

eng::Routine UIManager::HideAppreciationLater() {
    co_await eng::WaitSeconds{kAppreciationSeconds};
    if (appreText) appreText->gameObject().SetActive(false);
}

void UIManager::AlignUIWithSprite(float scrennSizeX) {
    if (!box || !animatedPerkLogo) return;
    const eng::Vec3 p = box->transform().position();
    // Places the box 0.1 units inside the left edge: a scrennSizeX of 2.8 gives x -2.7. This must
    // precede the projection below, which reads the new position.
    box->transform().SetPosition({-(scrennSizeX - 0.1f), p.y, 0});
    eng::Camera* cam = eng::Camera::main(&engine());
    eng::GameObject* parent = animatedPerkLogo->gameObject().parent();
    if (!cam || !parent) return;
    const eng::Vec3 screen = cam->WorldToScreenPoint(box->transform().position());
    eng::Vec2 local;
    // The point is taken relative to the logo's parent, the frame in which the logo is animated.
    // If the conversion fails, the previous target stays.
    if (eng::Canvas::ScreenToLocal(*parent, {screen.x, screen.y}, local)) targetAnchoredPosition = local;
}

// The reverse of the hold flag in state; without a GameManager nothing is held and the answer is
// true.
bool UIManager::canBoxComplete() const {
    const GameManager* gm = GameManager::instance();
    return !gm || !gm->state.FullBoxesHeld();
}

void UIManager::canBoxComplete(bool v) {
    if (GameManager* gm = GameManager::instance()) gm->state.HoldFullBoxes(!v);
}

void UIManager::ToolBoxAnim() { StartRoutine(ToolBoxFlight()); }

eng::Routine UIManager::ToolBoxFlight() {
    const HudMotionDef& m = kScrewMotion.hud;
    // Held for the whole flight and released in the last line, so the new booster is in place
    // before full boxes may go again.
    canBoxComplete(false);
    if (tooBoxLogoImage) {
        tooBoxLogoImage->SetEnabled(false);
        tooBoxLogoImage->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    }
    if (eng::RectTransform* logo = animatedPerkLogo.Get()) {
        eng::GameObject* g = &logo->gameObject();
        g->SetActive(true);
        eng::Tweens::Scale(g, m.logoGrownScale, m.logoGrowSeconds).SetDelay(m.logoGrowDelay);
        eng::Tweens::Color(g, eng::Color{1, 1, 1, 0}, m.logoFadeSeconds).SetDelay(m.logoFadeDelay);
        // Only this tween is awaited; growing and fading run beside it on their own delays.
        eng::Tween fly =
            eng::Tweens::AnchorPos(logo, targetAnchoredPosition, m.logoFlySeconds).SetEase(eng::Ease::InBack);
        co_await fly;
    }
    // Landed: the flying copy goes back, hidden, and the logo at the box pops in.
    if (eng::RectTransform* l = animatedPerkLogo.Get()) {
        eng::GameObject* g = &l->gameObject();
        g->SetActive(false);
        // The hidden copy is moved to the logo's place and then gets its scale and opacity back,
        // because the flight left it grown and faded out.
        if (tooBoxLogoImage) g->transform().SetPosition(tooBoxLogoImage->transform().position());
        g->transform().SetLocalScale(eng::Vec3{1, 1, 0});
        eng::Tweens::Color(g, eng::Color{1, 1, 1, 1}, m.logoFadeSeconds).SetDelay(m.logoReturnDelay);
    }
    if (tooBoxLogoImage) {
        tooBoxLogoImage->SetEnabled(true);
        eng::Tweens::Scale(&tooBoxLogoImage->gameObject(), 1.0f, m.landedLogoSeconds)
            .SetEase(eng::Ease::OutBack);
    }
    if (GameManager* gm = GameManager::instance()) gm->AddToolBoxPerk();
    canBoxComplete(true);
}

}  // namespace screwsort::scene
