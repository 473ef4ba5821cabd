// Spotlight in, then arrow and bubble pop; the end reverses it and only then runs what the tap
// asked for, so a booster used from the tutorial acts on a screen the player can see again.
#include "screwsort/PerkTutorial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "screwsort/GameManager.h"
#include "screwsort/Perk.h"
#include "screwsort/TorvixArt.h"
#include "frame/ui/Kit.h"

namespace screwsort::scene {

namespace ui = frame::ui;

using eng::Color;

eng::Ref<PerkTutorial> PerkTutorial::_instance;

namespace {
constexpr float kLitScale = 1.9f;
constexpr float kOpenScale = 19.0f;  // the hole then reaches past every screen edge
}  // namespace

void PerkTutorial::Awake() { _instance = this; }

void PerkTutorial::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void PerkTutorial::UnlockPerk(const std::string& useCase, float blankXPos) {
    if (!drill || !blank) return;
    blank->SetAnchoredPosition({blankXPos, blank->anchoredPosition().y});
    // The arrow points at the lit button; the bubble follows it as far as the screen allows.
    if (arrow) arrow->SetAnchoredPosition({blankXPos, arrow->anchoredPosition().y});
    if (use)
        if (auto* bubble = use->GetComponent<eng::RectTransform>()) {
            const float room = std::max(0.0f, 540.0f - 48.0f - bubble->size().x * 0.25f);
            bubble->SetAnchoredPosition({std::clamp(blankXPos, -room, room), bubble->anchoredPosition().y});
        }
    if (useText) useText->text = useCase;
    drill->SetActive(true);
    if (overLay) overLay->SetActive(true);
    if (!step_.expired()) StopRoutine(step_);
    step_ = StartRoutine(LightUp());
}

eng::Routine PerkTutorial::LightUp() {
    eng::Tweens::Kill(&blank->gameObject());
    eng::Tween closing =
        eng::Tweens::Scale(&blank->gameObject(), eng::Vec3{kLitScale, kLitScale, 1}, blankScaleTime)
            .SetEase(eng::Ease::Linear);
    co_await closing;
    if (use)
        eng::Tweens::Scale(use.Get(), eng::Vec3{0.5f, 0.5f, 1}, arrowScaleTime).SetEase(eng::Ease::OutBack);
    if (!arrow) co_return;
    eng::Tween pointing = eng::Tweens::Scale(&arrow->gameObject(), eng::Vec3{1, 1, 1}, arrowScaleTime)
                              .SetEase(eng::Ease::OutBack);
    co_await pointing;
    StartBob();
}

void PerkTutorial::StartBob() {
    if (!arrow) return;
    eng::Sequence seq = eng::Tweens::Sequence();
    seq.Append(eng::Tweens::AnchorPosY(arrow.Get(), endPoint, arrowMovementTime).SetEase(eng::Ease::Linear));
    seq.Append(
        eng::Tweens::AnchorPosY(arrow.Get(), startPoint, arrowMovementTime).SetEase(eng::Ease::Linear));
    seq.SetLoops(-1).SetTarget(&arrow->gameObject());
    bob_ = seq;
}

void PerkTutorial::EndAnimation(std::function<void()> onComplete) {
    if (!step_.expired()) StopRoutine(step_);  // a tap during the spotlight's approach
    bob_.Kill();
    if (!gameObject().activeInHierarchy()) {  // nothing shown: nothing to reverse
        if (onComplete) onComplete();
        return;
    }
    step_ = StartRoutine(Open(std::move(onComplete)));
}

eng::Routine PerkTutorial::Open(std::function<void()> onComplete) {
    if (blank) eng::Tweens::Kill(&blank->gameObject());
    if (use) {
        eng::Tweens::Kill(use.Get());
        eng::Tweens::Scale(use.Get(), eng::Vec3{0, 0, 1}, arrowScaleTime).SetEase(eng::Ease::OutBack);
    }
    if (arrow) {
        eng::Tweens::Kill(&arrow->gameObject());
        eng::Tween hiding = eng::Tweens::Scale(&arrow->gameObject(), eng::Vec3{0, 0, 1}, arrowScaleTime)
                                .SetEase(eng::Ease::OutBack);
        co_await hiding;
    }
    if (blank) {
        eng::Tween opening =
            eng::Tweens::Scale(&blank->gameObject(), eng::Vec3{kOpenScale, kOpenScale, 1}, blankScaleTime)
                .SetEase(eng::Ease::Linear);
        co_await opening;
    }
    if (drill) drill->SetActive(false);
    if (overLay) overLay->SetActive(false);
    if (onComplete) onComplete();
}

void PerkTutorial::EndPerktutorail() { EndAnimation(nullptr); }

void PerkTutorial::Inspect(eng::Inspector& in) const {
    in.Field("running", running());
    in.Field("blankScale", blank ? blank->transform().localScale().x : 0.0f);
    in.Field("blankX", blank ? blank->anchoredPosition().x : 0.0f);
    in.Field("useText", useText ? useText->text : std::string());
    in.Field("arrowScale", arrow ? arrow->transform().localScale().x : 0.0f);
    in.Field("arrowY", arrow ? arrow->anchoredPosition().y : 0.0f);
    in.Field("bobbing", bob_.IsActive());
}

namespace {
eng::ShapeDef ArrowShape() {
    eng::ShapeDef d;
    d.kind = eng::ShapeKind::Polygon;
    d.width = 120;
    d.height = 150;
    // Pointing down: a stem over a wide head (texels from the centre, y up).
    d.points = {{0, -75}, {60, -9}, {24, -9}, {24, 75}, {-24, 75}, {-24, -9}, {-60, -9}};
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color = Color::Hex(0xffe45c);
    d.color2 = Color::Hex(0xffa10a);
    d.outlineWidth = 6;
    d.outlineColor = Color::Hex(0x8a4300, 0.95f);
    d.cornerRadius = 8;
    d.shadowBlur = 10;
    return d;
}
}  // namespace

PerkTutorial* BuildPerkTutorial(eng::Engine& e, GameManager* gm) {
    eng::GameObject* canvas = e.Find("Canvas");
    if (!canvas || !gm || gm->perks.empty() || !gm->perks[0]) return nullptr;
    eng::RectTransform* root = ui::Stretched(e, "PerkTutorial", canvas);
    auto* tut = root->gameObject().AddComponent<PerkTutorial>();

    // Touches that miss the lit booster land here and do nothing.
    tut->overLay = ui::MakeBackdrop(e, &root->gameObject(), {"OverLay", 0});

    const auto* firstRt = gm->perks[0]->gameObject().GetComponent<eng::RectTransform>();
    const eng::Rect button = firstRt ? firstRt->CanvasRect() : eng::Rect{};
    const float y = button.Center().y;
    // The hole is the lit square at scale 1; the tutorial scales it to light the booster.
    eng::RectTransform* blank =
        ui::MakeSpotlight(e, &root->gameObject(), {.name = "Blank", .pos = {0, y}, .holeSize = 136});
    blank->transform().SetLocalScale(eng::Vec3{kOpenScale, kOpenScale, 1});
    tut->blank = blank;

    tut->startPoint = y + 215;
    tut->endPoint = y + 165;
    eng::RectTransform* arrow =
        ui::Rect(e, "Arrow", &root->gameObject(), {0.5f, 0.5f}, {0, tut->startPoint}, {120, 150});
    ui::Shape(&arrow->gameObject(), ArrowShape());
    arrow->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    tut->arrow = arrow;

    // Built at twice its size and shown at half, as the bubble pops to 0.5.
    eng::RectTransform* bubble =
        ui::Rect(e, "Use", &root->gameObject(), {0.5f, 0.5f}, {0, y + 420}, {1800, 300});
    ui::Shape(&bubble->gameObject(), ui::PanelShape(1800, 300));
    eng::RectTransform* label =
        ui::Rect(e, "UseText", &bubble->gameObject(), {0.5f, 0.5f}, {0, 0}, {1700, 240});
    tut->useText = ui::Label(&label->gameObject(), "", 88, Color::Clear(), 0);
    tut->useText->color = Color::Hex(0x2a1a6e);
    tut->useText->wrap = true;
    bubble->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    tut->use = &bubble->gameObject();
    tut->drill = &root->gameObject();

    // The tutorial-time button over each booster: the lit one is the only thing that takes a tap.
    for (const auto& perkRef : gm->perks) {
        Perk* perk = perkRef.Get();
        auto* rt = perk ? perk->gameObject().GetComponent<eng::RectTransform>() : nullptr;
        if (!rt) continue;
        const eng::Rect r = rt->CanvasRect();
        perk->blankPos = r.Center().x;
        eng::RectTransform* over =
            ui::Rect(e, "SecondaryBtn", &root->gameObject(), {0.5f, 0.5f}, r.Center(), {r.w, r.h});
        auto* hit = over->gameObject().AddComponent<eng::Image>();
        hit->SetShape(eng::ShapeDef::Circle(8, Color::Clear()));
        auto* btn = over->gameObject().AddComponent<eng::Button>();
        eng::Ref<Perk> p(perk);
        btn->onClick.AddListener([p] {
            if (p) p->SecondaryBtnClick();
        });
        over->gameObject().SetActive(false);
        perk->secondaryBtn = &over->gameObject();
    }
    root->gameObject().SetActive(false);
    return tut;
}

}  // namespace screwsort::scene
