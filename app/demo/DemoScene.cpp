// Builds the demo: a glossy board of shapes animated by tweens and a sequence, a routine that
// releases sparks, and a button whose taps a label counts.
#include "app/demo/DemoScene.h"

#include "app/demo/DemoController.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "frame/PersistentObjects.h"

namespace app {

using namespace eng;

namespace {
GameObject* ShapeObject(Engine& e, const char* name, const ShapeDef& def, Vec2 worldSize, Vec3 pos, int order) {
    GameObject* go = e.CreateObject(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetShape(def, worldSize);
    sr->sortingOrder = order;
    go->transform().SetLocalPosition(pos);
    return go;
}

ShapeDef Glossy(ShapeDef d) {
    d.bevelWidth = 10;
    d.gloss = 0.35f;
    d.shadowBlur = 14;
    d.shadowOffset = {0, -10};
    return d;
}

RectTransform* UiObject(Engine& e, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchor(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}
}  // namespace

void BuildDemoScene(Engine& e) {
    frame::EnsurePersistentObjects(e);
    GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;  // 100 reference pixels per world unit
    cam->backgroundColor = Color::Hex(0x2b2350);
    camGo->transform().SetLocalPosition({0, 0, -10});

    ShapeDef bg = ShapeDef::RoundedRect(540, 960, 0, Color::Hex(0x3a2f7a));
    bg.fill = ShapeFill::VerticalGradient;
    bg.color = Color::Hex(0x5b3fa8);
    bg.color2 = Color::Hex(0x1f1a4a);
    GameObject* back = ShapeObject(e, "Background", bg, {10.8f, 19.2f}, {0, 0, 0}, -100);
    back->GetComponent<SpriteRenderer>()->sortingLayerName = "Background";

    GameObject* board = e.CreateObject("Board");
    auto* controller = board->AddComponent<DemoController>();

    ShapeDef plate = Glossy(ShapeDef::RoundedRect(520, 300, 48, Color::Hex(0x46c3ff, 0.85f)));
    plate.outlineWidth = 6;
    plate.outlineColor = Color::Hex(0x1d5f9e, 0.9f);
    GameObject* plateGo = ShapeObject(e, "Plate", plate, {5.2f, 3.0f}, {0, 3.2f, 0}, 0);
    plateGo->SetParent(board, true);

    struct Piece { const char* name; ShapeDef def; float x; };
    ShapeDef star;
    star.kind = ShapeKind::Star;
    star.width = star.height = 220;
    star.sides = 5;
    star.cornerRadius = 10;
    star.color = Color::Hex(0xffd23f);
    ShapeDef hex;
    hex.kind = ShapeKind::RegularPolygon;
    hex.width = hex.height = 200;
    hex.sides = 6;
    hex.cornerRadius = 14;
    hex.color = Color::Hex(0x4ee08a);
    ShapeDef ring;
    ring.kind = ShapeKind::Ring;
    ring.width = ring.height = 200;
    ring.ringWidth = 44;
    ring.color = Color::Hex(0xff6b8b);
    Piece pieces[] = {{"Star", Glossy(star), -3.2f}, {"Hexagon", Glossy(hex), 0.0f}, {"Ring", Glossy(ring), 3.2f}};
    int i = 0;
    for (auto& p : pieces) {
        GameObject* go = ShapeObject(e, p.name, p.def, {2.0f, 2.0f}, {p.x, -0.5f, 0}, 10 + i);
        go->SetParent(board, true);
        // Pop in one after another, then keep floating.
        go->transform().SetLocalScale(0.0f);
        Tweens::Scale(go, 1.0f, 0.45f).SetEase(Ease::OutBack).SetDelay(0.15f * static_cast<float>(i));
        Tweens::LocalMoveY(go, 0.0f, 1.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetDelay(0.6f);
        ++i;
    }
    Tweens::RotateAdd(e.Find("Board/Star"), {0, 0, -360}, 4.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);

    // A sequence: the plate slides in, bounces, then says so.
    plateGo->transform().SetLocalPosition({0, 12, 0});
    Sequence seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveY(plateGo, 3.2f, 0.8f).SetEase(Ease::OutBounce));
    seq.Append(Tweens::PunchScale(plateGo, {0.12f, 0.12f, 0}, 0.4f));
    seq.AppendCallback([controller] { controller->plateLanded = true; });

    // UI: a title, a counter and a pill button.
    GameObject* canvasGo = e.CreateObject("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();

    RectTransform* title = UiObject(e, "Title", canvasGo, {0.5f, 1}, {0, -220}, {900, 140});
    auto* titleText = title->gameObject().AddComponent<Text>();
    titleText->text = "Engine Demo";
    titleText->fontSize = 88;
    titleText->outlineWidth = 6;

    RectTransform* counter = UiObject(e, "Counter", canvasGo, {0.5f, 0}, {0, 620}, {900, 100});
    auto* counterText = counter->gameObject().AddComponent<Text>();
    counterText->text = "Taps: 0";
    counterText->fontSize = 56;
    counterText->outlineWidth = 5;
    controller->counter = Ref<Text>(counterText);

    RectTransform* button = UiObject(e, "TapButton", canvasGo, {0.5f, 0}, {0, 420}, {560, 160});
    auto* img = button->gameObject().AddComponent<Image>();
    ShapeDef pill = ShapeDef::Pill(560, 160, Color::Hex(0x39d06a));
    pill.lipHeight = 14;
    pill.bevelWidth = 8;
    pill.shadowBlur = 12;
    img->SetShape(pill);
    auto* btn = button->gameObject().AddComponent<Button>();
    RectTransform* label = UiObject(e, "Label", &button->gameObject(), {0.5f, 0.5f}, {0, 6}, {520, 120});
    auto* labelText = label->gameObject().AddComponent<Text>();
    labelText->text = "Tap me";
    labelText->fontSize = 60;
    labelText->outlineWidth = 5;
    labelText->outlineColor = Color::Hex(0x1d6b36, 0.9f);
    GameObject* buttonGo = &button->gameObject();
    btn->onClick.AddListener([controller, buttonGo] {
        controller->Tapped();
        Tweens::Kill(buttonGo, true);
        Tweens::PunchScale(buttonGo, {0.12f, 0.12f, 0}, 0.3f);
    });

    controller->StartRoutine(controller->Sparks());
}

}  // namespace app
