// House-advert overlay: a dimmed backdrop, a card with a countdown and a close button.
#include "app/AdOverlay.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/Image.h"
#include "frame/ui/Kit.h"

namespace app {

using namespace eng;

namespace {
namespace ui = frame::ui;

Text* Label(Engine& e, const char* name, GameObject* parent, Vec2 pos, Vec2 size, float fontSize, Color c) {
    TextDef look = ui::BodyText(fontSize);
    look.color = c;
    return ui::Label(&ui::Rect(e, name, parent, ui::kCentre, pos, size)->gameObject(), "", look);
}

constexpr Vec2 kCloseSize{420, 130};
}  // namespace

AdOverlay* AdOverlay::Create(Engine& e, platform::AdService* ads) {
    GameObject* root = e.CreateObject("AdOverlay");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;  // above every scene's UI
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* self = root->AddComponent<AdOverlay>();
    self->ads_ = ads;
    self->group_ = Ref<CanvasGroup>(group);

    // The card sits on a backdrop that takes every touch around it while the advert shows.
    ui::MakeBackdrop(e, root, {"Backdrop", 0.68f});
    auto* card = ui::Rect(e, "Card", root, ui::kCentre, {0, 40}, {860, 1080});
    ui::TouchShape(&card->gameObject(), ui::PanelShape(860, 1080));
    self->card_ = Ref<GameObject>(&card->gameObject());

    auto* art = ui::Rect(e, "Art", &card->gameObject(), ui::kCentre, {0, 170}, {700, 460});
    ShapeDef artShape = ShapeDef::RoundedRect(700, 460, 36, Color::Hex(0x7b5cff));
    artShape.fill = ShapeFill::VerticalGradient;
    artShape.color2 = Color::Hex(0x3d2a9e);
    artShape.gloss = 0.3f;
    ui::Shape(&art->gameObject(), artShape);
    auto* star = ui::Rect(e, "Star", &art->gameObject(), ui::kCentre, {0, 0}, {220, 220});
    ShapeDef starShape;
    starShape.kind = ShapeKind::Star;
    starShape.width = starShape.height = 220;
    starShape.cornerRadius = 12;
    starShape.color = Color::Hex(0xffd23f);
    starShape.bevelWidth = 10;
    starShape.shadowBlur = 10;
    ui::Shape(&star->gameObject(), starShape);
    Tweens::RotateAdd(&star->gameObject(), {0, 0, 360}, 6.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetUnscaled(true);

    GameObject* c = &card->gameObject();
    self->title_ = Ref<Text>(Label(e, "Title", c, {0, -130}, {780, 90}, 60, Color::Hex(0x2a1f4a)));
    self->body_ = Ref<Text>(Label(e, "Body", c, {0, -215}, {760, 80}, 38, Color::Hex(0x5d5585)));
    self->countdown_ = Ref<Text>(Label(e, "Countdown", c, {0, -290}, {760, 70}, 40, Color::Hex(0x7b5cff)));

    Button* btn = ui::MakeButton(e, c,
                                 {.name = "Close",
                                  .place = {ui::kCentre, {0, -410}, kCloseSize},
                                  .kind = ui::ButtonKind::Secondary,
                                  .fontSize = 50,
                                  .onClick = [self] { self->CloseTapped(); }});
    self->closeImage_ = Ref<Image>(btn->gameObject().GetComponent<Image>());
    self->closeLabel_ = Ref<Text>(btn->gameObject().GetComponentInChildren<Text>(true));

    e.DontDestroyOnLoad(root);
    return self;
}

void AdOverlay::CloseTapped() {
    if (ads_) ads_->Close();
}

void AdOverlay::Update() {
    std::optional<platform::AdShowing> s = ads_ ? ads_->Showing() : std::nullopt;
    bool fullScreen = s && s->kind != platform::AdKind::kBanner;
    if (fullScreen != shown_) {
        shown_ = fullScreen;
        group_->blocksRaycasts = fullScreen;
        group_->interactable = fullScreen;
        Tweens::Kill(&gameObject());
        Tweens::Alpha(&gameObject(), fullScreen ? 1.0f : 0.0f, 0.2f).SetUnscaled(true);
        if (fullScreen && card_) {
            card_->transform().SetLocalScale(0.85f);
            Tweens::Scale(card_.Get(), 1.0f, 0.3f).SetEase(Ease::OutBack).SetUnscaled(true);
        }
    }
    if (!fullScreen) return;
    title_->text = s->title.empty() ? "A word from our puzzles" : s->title;
    body_->text = s->body;
    if (s->watched)
        countdown_->text = "Reward ready!";
    else
        countdown_->text = "Ends in " + std::to_string(static_cast<int>(std::ceil(s->secondsLeft))) + " s";
    closeLabel_->text = s->watched ? "Continue" : (s->canClose ? "Close" : "Please wait");
    if (s->watched != closeIsGreen_ && closeImage_) {
        // Green once the reward is earned, grey-blue while closing would forfeit it.
        closeIsGreen_ = s->watched;
        const ui::ButtonKind kind = closeIsGreen_ ? ui::ButtonKind::Go : ui::ButtonKind::Secondary;
        closeImage_->SetShape(ui::ButtonShape(kCloseSize.x, kCloseSize.y, ui::ButtonFill(kind)));
        closeLabel_->outlineColor = ui::palette::Darken(ui::ButtonFill(kind), 0.55f).WithAlpha(0.95f);
    }
}

void AdOverlay::Inspect(Inspector& in) const {
    in.Field("shown", shown_);
    if (title_) in.Field("title", title_->text);
    if (countdown_) in.Field("countdown", countdown_->text);
}

}  // namespace app
