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
using frame::ui::Rect;

Text* Label(Engine& e, const char* name, GameObject* parent, Vec2 pos, Vec2 size, float fontSize, Color c) {
    auto* rt = Rect(e, name, parent, {0.5f, 0.5f}, pos, size);
    auto* t = rt->gameObject().AddComponent<Text>();
    t->fontSize = fontSize;
    t->color = c;
    return t;
}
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

    auto* dim = Rect(e, "Backdrop", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    dim->Stretch();
    dim->gameObject().AddComponent<Image>()->color = Color(0, 0, 0, 0.68f);

    auto* card = Rect(e, "Card", root, {0.5f, 0.5f}, {0, 40}, {860, 1080});
    ShapeDef cardShape = ShapeDef::RoundedRect(860, 1080, 44, Color::Hex(0xfbfaff));
    cardShape.outlineWidth = 6;
    cardShape.outlineColor = Color::Hex(0xc9c2e6);
    cardShape.shadowBlur = 24;
    card->gameObject().AddComponent<Image>()->SetShape(cardShape);
    self->card_ = Ref<GameObject>(&card->gameObject());

    auto* art = Rect(e, "Art", &card->gameObject(), {0.5f, 0.5f}, {0, 170}, {700, 460});
    ShapeDef artShape = ShapeDef::RoundedRect(700, 460, 36, Color::Hex(0x7b5cff));
    artShape.fill = ShapeFill::VerticalGradient;
    artShape.color2 = Color::Hex(0x3d2a9e);
    artShape.gloss = 0.3f;
    art->gameObject().AddComponent<Image>()->SetShape(artShape);
    auto* star = Rect(e, "Star", &art->gameObject(), {0.5f, 0.5f}, {0, 0}, {220, 220});
    ShapeDef starShape;
    starShape.kind = ShapeKind::Star;
    starShape.width = starShape.height = 220;
    starShape.cornerRadius = 12;
    starShape.color = Color::Hex(0xffd23f);
    starShape.bevelWidth = 10;
    starShape.shadowBlur = 10;
    star->gameObject().AddComponent<Image>()->SetShape(starShape);
    Tweens::RotateAdd(&star->gameObject(), {0, 0, 360}, 6.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetUnscaled(true);

    GameObject* c = &card->gameObject();
    self->title_ = Ref<Text>(Label(e, "Title", c, {0, -150}, {780, 90}, 60, Color::Hex(0x2a1f4a)));
    self->body_ = Ref<Text>(Label(e, "Body", c, {0, -240}, {760, 80}, 38, Color::Hex(0x5d5585)));
    self->countdown_ = Ref<Text>(Label(e, "Countdown", c, {0, -330}, {760, 70}, 40, Color::Hex(0x7b5cff)));

    auto* close = Rect(e, "Close", c, {0.5f, 0.5f}, {0, -440}, {420, 130});
    ShapeDef pill = ShapeDef::Pill(420, 130, Color::Hex(0x8a96b8));
    pill.lipHeight = 12;
    pill.bevelWidth = 6;
    auto* closeImage = close->gameObject().AddComponent<Image>();
    closeImage->SetShape(pill);
    self->closeImage_ = Ref<Image>(closeImage);
    auto* btn = close->gameObject().AddComponent<Button>();
    self->closeLabel_ =
        Ref<Text>(Label(e, "Label", &close->gameObject(), {0, 4}, {400, 110}, 50, Color::White()));
    self->closeLabel_->outlineWidth = 4;
    self->closeLabel_->outlineColor = Color::Hex(0x4a5473, 0.9f);
    btn->onClick.AddListener([self] { self->CloseTapped(); });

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
        ShapeDef pill = ShapeDef::Pill(420, 130, Color::Hex(closeIsGreen_ ? 0x39d06a : 0x8a96b8));
        pill.lipHeight = 12;
        pill.bevelWidth = 6;
        closeImage_->SetShape(pill);
    }
}

void AdOverlay::Inspect(Inspector& in) const {
    in.Field("shown", shown_);
    if (title_) in.Field("title", title_->text);
    if (countdown_) in.Field("countdown", countdown_->text);
}

}  // namespace app
