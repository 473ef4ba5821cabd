// Builds the demo: a glossy board of shapes animated by tweens and a sequence, a routine that
// releases sparks, and a button whose taps a label counts.
#include "app/demo/DemoScene.h"

#include <cmath>

#include "app/demo/DemoController.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/physics/Rigidbody2D.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/LineRenderer.h"
#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/ParticleSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "frame/ui/Kit.h"
#include "frame/PersistentObjects.h"

namespace app {

using namespace eng;

namespace {
// The object is created without a parent; callers that want it on the board parent it afterwards.
// `worldSize` is the drawn size in world units, given apart from the pixel size inside `def`.
GameObject* ShapeObject(Engine& e, const char* name, const ShapeDef& def, Vec2 worldSize, Vec3 pos,
                        int order) {
    GameObject* go = e.CreateObject(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetShape(def, worldSize);
    sr->sortingOrder = order;
    go->transform().SetLocalPosition(pos);
    return go;
}

// Takes the shape by value, so the caller's copy stays plain; the bevel, gloss and shadow are
// overwritten while size, kind and colour pass through.
ShapeDef Glossy(ShapeDef d) {
    d.bevelWidth = 10;
    d.gloss = 0.35f;
    d.shadowBlur = 14;
    d.shadowOffset = {0, -10};
    return d;
}

// The moving middle of the demo: a lit 3D cube, a ball falling onto a shelf, a wave line and
// bursts of confetti.
void BuildDemoMotion(Engine& e, GameObject* board) {
    GameObject* lightGo = e.CreateObject("Light", board);
    lightGo->AddComponent<DirectionalLight>();
    lightGo->transform().SetLocalRotation(Quat::Euler({35, -30, 0}));

    GameObject* cube = e.CreateObject("Cube", board);
    auto* mr = cube->AddComponent<MeshRenderer3D>();
    mr->mesh = Mesh3D::Cube(1.5f);
    Material m;
    m.color = Color::Hex(0x7b5cff);
    m.specular = 0.5f;
    mr->materials = {m};
    // Sorting orders in the demo: shelf 5, pieces 10 to 12, cube 20, ball 21, confetti 30, sparks
    // 50. A new object needs a number that fits between them.
    mr->sortingOrder = 20;
    cube->transform().SetLocalPosition({-3.0f, -2.2f, 0});
    cube->transform().SetLocalRotation(Quat::Euler({25, 0, 0}));
    // One turn is a full 360 degrees at even speed, so each repeat starts from the pose the last
    // one ended in and the loop shows no jump. Turning about the world's axis keeps the 25 degree
    // tilt set above.
    Tweens::RotateAdd(cube, {0, 360, 0}, 5.0f, TweenSpace::World).SetEase(Ease::Linear).SetLoops(-1);

    ShapeDef shelfShape = Glossy(ShapeDef::RoundedRect(260, 40, 20, Color::Hex(0xe7e2ff)));
    GameObject* shelf = ShapeObject(e, "Shelf", shelfShape, {2.6f, 0.4f}, {3.0f, -3.2f, 0}, 5);
    shelf->SetParent(board, true);
    // The collider repeats the drawn size of 2.6 by 0.4; change both together, or the ball will
    // rest above or inside the picture.
    shelf->AddComponent<BoxCollider2D>()->SetSize({2.6f, 0.4f});

    ShapeDef ballShape = Glossy(ShapeDef::Circle(120, Color::Hex(0xff8a3d)));
    GameObject* ball = ShapeObject(e, "Ball", ballShape, {1.0f, 1.0f}, {3.0f, 0.0f, 0}, 21);
    ball->SetParent(board, true);
    ball->AddComponent<Rigidbody2D>();
    // Radius 0.5 is half the drawn width of 1.0. The ball starts at y 0 and the shelf's top is at
    // -3.2 + 0.2 = -3.0, so it comes to rest with its centre near -2.5.
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);

    GameObject* wave = e.CreateObject("Wave", board);
    auto* line = wave->AddComponent<LineRenderer>();
    std::vector<Vec3> pts;
    // 49 points give 48 equal segments from x = -4.6 to x = 4.6; k = 24 lands on x = 0, where the
    // sine is 0 and y is -4.2.
    for (int k = 0; k <= 48; ++k) {
        float x = -4.6f + 9.2f * static_cast<float>(k) / 48;
        pts.push_back({x, -4.2f + 0.35f * std::sin(x * 1.8f), 0});
    }
    line->SetPositions(pts);
    line->startWidth = line->endWidth = 0.14f;
    line->numCapVertices = 4;
    line->colorGradient = Gradient(Color::Hex(0x46c3ff), Color::Hex(0xff6b8b));

    GameObject* confetti = e.CreateObject("Confetti", board);
    confetti->transform().SetLocalPosition({0, -2.0f, 0});
    auto* ps = confetti->AddComponent<ParticleSystem>();
    ps->def.looping = true;
    ps->def.duration = 1.5f;
    ps->def.bursts = {{0.0f, 36}};
    ps->def.startSpeed = {2.0f, 4.5f};
    ps->def.startSize = {0.2f, 0.38f};
    // The longest life, 1.4 seconds, is shorter than the 1.5 second cycle, so one burst has faded
    // before the next begins.
    ps->def.startLifetime = {0.9f, 1.4f};
    ps->def.gravity = 4;
    ps->def.startColor = Color::Hex(0xffd23f);
    ps->def.startColor2 = Color::Hex(0x4ee08a);
    ps->def.colorOverLifetime = Gradient(Color::White(), Color(1, 1, 1, 0));
    ps->sortingOrder = 30;
}

}  // namespace

// The controller is added early because the plate's sequence, the counter label and the button all
// need it, and the pieces must hang under the board before the star is found by path.
void BuildDemoScene(Engine& e) {
    frame::EnsurePersistentObjects(e);
    GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    // Half the visible height: 19.2 units in all, which is the height of the background sprite
    // below.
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
    GameObject* plateGo = ShapeObject(e, "Plate", plate, {5.2f, 3.0f}, {0, 4.6f, 0}, 0);
    plateGo->SetParent(board, true);

    struct Piece {
        const char* name;
        ShapeDef def;
        float x;
    };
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
    Piece pieces[] = {
        {"Star", Glossy(star), -3.2f}, {"Hexagon", Glossy(hex), 0.0f}, {"Ring", Glossy(ring), 3.2f}};
    int i = 0;
    for (auto& p : pieces) {
        GameObject* go = ShapeObject(e, p.name, p.def, {2.0f, 2.0f}, {p.x, 1.1f, 0}, 10 + i);
        go->SetParent(board, true);
        // Pop in one after another, then keep floating.
        go->transform().SetLocalScale(0.0f);
        // The scale starts at 0, so a piece stays unseen until its delay is over: delays of 0,
        // 0.15 and 0.3 seconds end the pops at 0.45, 0.6 and 0.75.
        Tweens::Scale(go, 1.0f, 0.45f).SetEase(Ease::OutBack).SetDelay(0.15f * static_cast<float>(i));
        // The three pieces share one delay, so they bob in step between y 1.1 and 1.6 even though
        // they popped in at different times.
        Tweens::LocalMoveY(go, 1.6f, 1.2f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetDelay(0.6f);
        ++i;
    }
    Tweens::RotateAdd(e.Find("Board/Star"), {0, 0, -360}, 4.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);

    // A sequence: the plate slides in, bounces, then says so.
    plateGo->transform().SetLocalPosition({0, 12, 0});
    // At y 12 the plate, 3 units tall, has its lower edge at 10.5, above the view's top at 9.6. It
    // drops for 0.8 seconds, is punched for 0.4, and the flag is set about 1.2 seconds in.
    Sequence seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveY(plateGo, 4.6f, 0.8f).SetEase(Ease::OutBounce));
    seq.Append(Tweens::PunchScale(plateGo, {0.12f, 0.12f, 0}, 0.4f));
    seq.AppendCallback([controller] { controller->plateLanded = true; });

    BuildDemoMotion(e, board);

    // UI: a title, a counter and a pill button.
    GameObject* canvasGo = e.CreateObject("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();

    RectTransform* title = frame::ui::Rect(e, "Title", canvasGo, {0.5f, 1}, {0, -220}, {900, 140});
    auto* titleText = title->gameObject().AddComponent<Text>();
    titleText->text = "Engine Demo";
    titleText->fontSize = 88;
    titleText->outlineWidth = 6;

    RectTransform* counter = frame::ui::Rect(e, "Counter", canvasGo, {0.5f, 0}, {0, 430}, {900, 100});
    auto* counterText = counter->gameObject().AddComponent<Text>();
    counterText->text = "Taps: 0";
    counterText->fontSize = 56;
    counterText->outlineWidth = 5;
    controller->counter = Ref<Text>(counterText);

    RectTransform* button = frame::ui::Rect(e, "TapButton", canvasGo, {0.5f, 0}, {0, 250}, {560, 160});
    auto* img = button->gameObject().AddComponent<Image>();
    ShapeDef pill = ShapeDef::Pill(560, 160, Color::Hex(0x39d06a));
    pill.lipHeight = 14;
    pill.bevelWidth = 8;
    pill.shadowBlur = 12;
    img->SetShape(pill);
    auto* btn = button->gameObject().AddComponent<Button>();
    RectTransform* label =
        frame::ui::Rect(e, "Label", &button->gameObject(), {0.5f, 0.5f}, {0, 6}, {520, 120});
    auto* labelText = label->gameObject().AddComponent<Text>();
    labelText->text = "Tap me";
    labelText->fontSize = 60;
    labelText->outlineWidth = 5;
    labelText->outlineColor = Color::Hex(0x1d6b36, 0.9f);
    GameObject* buttonGo = &button->gameObject();
    // Tweens still running on the button are ended before the new punch, so quick taps do not pile
    // one punch on top of another's half-changed scale.
    btn->onClick.AddListener([controller, buttonGo] {
        controller->Tapped();
        Tweens::Kill(buttonGo, true);
        Tweens::PunchScale(buttonGo, {0.12f, 0.12f, 0}, 0.3f);
    });

    // A progress ring: a radial fill that keeps filling.
    RectTransform* progress = frame::ui::Rect(e, "Progress", canvasGo, {1, 1}, {-130, -330}, {150, 150});
    ShapeDef track = ShapeDef::Circle(150, Color(1, 1, 1, 0.18f));
    track.kind = ShapeKind::Ring;
    track.ringWidth = 22;
    progress->gameObject().AddComponent<Image>()->SetShape(track);
    RectTransform* fill =
        frame::ui::Rect(e, "Fill", &progress->gameObject(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    auto* fillImage = fill->gameObject().AddComponent<Image>();
    // The arc copies the track, so the two rings keep the same size and width and the fill covers
    // the track exactly.
    ShapeDef arc = track;
    arc.color = Color::Hex(0xffd23f);
    fillImage->SetShape(arc);
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Radial360;
    fillImage->fillAmount = 0;
    Tweens::Fill(&fill->gameObject(), 1.0f, 3.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // The routine begins with a one second wait, so the first spark comes after the board is built
    // and its pieces have popped in.
    controller->StartRoutine(controller->Sparks());
}

}  // namespace app
