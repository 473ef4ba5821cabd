#include "colouring/ColoringScene.h"

#include "colouring/RunTimeColorModifire.h"
#include "colouring/rules/ColourMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/ScrollRect.h"
#include "frame/ui/Kit.h"

namespace colouring {

using eng::Color;
using eng::Vec2;
namespace ui = frame::ui;

namespace {

constexpr float kPictureY = 0.45f;  // the picture sits between the top and the bottom bars

eng::Text* Badge(eng::Engine& e, eng::GameObject* parent, const char* name, Vec2 pos, Color fill,
                 const char* glyph) {
    eng::RectTransform* b = ui::Rect(e, name, parent, {1, 0.5f}, pos, {120, 120});
    eng::ShapeDef disc = eng::ShapeDef::Circle(120, fill);
    disc.bevelWidth = 8;
    disc.shadowBlur = 10;
    ui::Shape(&b->gameObject(), disc);
    eng::RectTransform* g = ui::Rect(e, "Glyph", &b->gameObject(), {0.5f, 0.5f}, {0, 4}, {110, 110});
    ui::Label(&g->gameObject(), glyph, 58);
    eng::RectTransform* n = ui::Rect(e, "Count", &b->gameObject(), {0.5f, 0.5f}, {44, 44}, {64, 64});
    ui::Shape(&n->gameObject(), eng::ShapeDef::Circle(64, Color::Hex(0xf25c54)));
    eng::RectTransform* nt = ui::Rect(e, "Text", &n->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64});
    return ui::Label(&nt->gameObject(), "4", 36);
}

}  // namespace

void BuildColoringScene(eng::Engine& e) {
    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = kStartOrthographicSize;
    cam->farClipPlane = FarClipForSize(kStartOrthographicSize);
    cam->backgroundColor = Color::Hex(0xf3efe6);  // paper

    // A soft card under the picture so the white paper of the drawing stands off the desk.
    eng::GameObject* holder = e.CreateObject("PictureHolder");
    holder->transform().SetLocalPosition({0, kPictureY, 0});

    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    // Top bar: back, the title and the completion bar.
    eng::RectTransform* top = ui::Rect(e, "TopBar", canvas, {0.5f, 1}, {0, -190}, {1080, 180});
    eng::Button* backBtn =
        ui::MakeIconButton(e, &top->gameObject(),
                           {.name = "BackButton", .place = {ui::kLeft, {118, 0}, {128, 128}}, .glyph = "<"});
    eng::RectTransform* barBack =
        ui::Rect(e, "PercentageBack", &top->gameObject(), {0.5f, 0.5f}, {-40, 0}, {440, 54});
    eng::ShapeDef track = eng::ShapeDef::Pill(440, 54, Color::Hex(0xdcd6ea));
    track.outlineWidth = 5;
    track.outlineColor = Color::Hex(0x2a1f4a, 0.35f);
    ui::Shape(&barBack->gameObject(), track);
    eng::RectTransform* barFill =
        ui::Rect(e, "PercentageBar", &barBack->gameObject(), {0.5f, 0.5f}, {0, 0}, {428, 42});
    eng::ShapeDef fillShape = eng::ShapeDef::Pill(428, 42, Color::Hex(0x34c759));
    fillShape.gloss = 0.3f;
    eng::Image* bar = ui::Shape(&barFill->gameObject(), fillShape);
    bar->type = eng::ImageType::Filled;
    bar->fillMethod = eng::FillMethod::Horizontal;
    bar->fillAmount = 0;
    eng::Text* hints = Badge(e, &top->gameObject(), "HintButton", {-250, 0}, Color::Hex(0xffb703), "?");
    eng::Text* buckets = Badge(e, &top->gameObject(), "BucketButton", {-100, 0}, Color::Hex(0x3a86ff), "B");

    // Bottom bar: the colour buttons in a sideways scrolling strip.
    eng::RectTransform* bottom = ui::Rect(e, "BottomBar", canvas, {0.5f, 0}, {0, 230}, {1040, 250});
    ui::Shape(&bottom->gameObject(), ui::PanelShape(1040, 250));
    eng::RectTransform* view =
        ui::Rect(e, "Viewport", &bottom->gameObject(), {0.5f, 0.5f}, {0, 0}, {990, 220});
    view->gameObject().AddComponent<eng::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<eng::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    eng::RectTransform* content = ui::Rect(e, "ButtonList", &view->gameObject(), {0, 0.5f}, {0, 0}, {0, 180});
    content->SetPivot({0, 0.5f});
    scroll->content = eng::Ref<eng::RectTransform>(content);

    eng::GameObject* controllerGo = e.CreateObject("RunTimeColorModifire");
    auto* c = controllerGo->AddComponent<RunTimeColorModifire>();
    c->pictureHolder = holder;
    c->buttonList = &content->gameObject();
    c->percentageBar = bar;
    c->hintBadge = hints;
    c->bucketBadge = buckets;
    eng::Ref<RunTimeColorModifire> ref(c);
    backBtn->onClick.AddListener([ref] {
        if (auto* m = ref.Get()) m->SaveLayersColorInformation();
    });
}

}  // namespace colouring
