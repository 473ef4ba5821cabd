// A sampler scene of everything the renderer offers, saved as PNG for looking at
// ($SAMPLER_PNG, default /tmp/sampler.png), with checks that its soft parts really are soft.
#include <cstdlib>

#include "engine/media/render/LineRenderer.h"
#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/ParticleSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Builds one crowded scene of world shapes, UI, a line, particles and lit meshes, saves it as a
// picture, and then measures the shadow under the UI panel. WorldShape places sprites in world
// units, while UiShape places images by their centre in screen pixels. The particles are stepped
// before the picture is taken so that they have spread out. The shadow check reads pixels from a
// separate Frame drawn afterwards, so it does not depend on the saved file's contents.
class Render_Sampler : public HeadlessScene {
protected:
    Render_Sampler() : HeadlessScene(1080, 1920) {}

    // The box comes from size, in world units; the defs passed in leave their own width and height
    // at 0 or at the default.
    GameObject* WorldShape(const std::string& name, ShapeDef def, Vec2 at, Vec2 size,
                           const char* layer = "Default") {
        GameObject* go = engine.CreateObject(name);
        go->transform().SetLocalPosition({at.x, at.y, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sortingLayerName = layer;
        sr->SetShape(def, size);
        return go;
    }
    // The def is taken by value, so naming it here leaves the caller's copy unchanged.
    Image* UiShape(GameObject* parent, const std::string& name, ShapeDef def, Vec2 centerPx, Vec2 size) {
        def.name = name;
        Image* img = AddUi(parent, name, centerPx, size)->AddComponent<Image>();
        img->SetShape(def);
        return img;
    }
};

TEST_F(Render_Sampler, DrawsAPolishedSceneWithSoftShadows) {
    Camera* cam = AddCamera();
    cam->backgroundColor = Color::Hex(0x2b2350);

    // Background: a soft indigo-to-violet gradient.
    ShapeDef bg = ShapeDef::RoundedRect(0, 0, 0, Color::Hex(0x3a2f7a));
    bg.fill = ShapeFill::VerticalGradient;
    bg.color2 = Color::Hex(0x7b4fb8);
    // 5.625 is 10 x 1080 / 1920, the width of a view 10 units high at this aspect. Doubling it to
    // 11.25 leaves the side edges well outside such a view.
    WorldShape("Background", bg, {0, 0}, {5.625f * 2, 10}, "Background");

    // Game pieces: bevelled, shadowed, saturated.
    const uint32_t hues[] = {0xff5a5f, 0xffb400, 0x2ec4b6, 0x3a86ff};
    for (int i = 0; i < 4; ++i) {
        ShapeDef head = ShapeDef::Circle(0, Color::Hex(hues[i]));
        head.fill = ShapeFill::RadialGradient;
        head.color2 = Lerp(Color::Hex(hues[i]), Color::Black(), 0.25f);
        // Measured in half boxes from the middle with y up, so the bright spot sits 30 % to the
        // left and 35 % up.
        head.gradientCenter = {-0.3f, 0.35f};
        head.bevelWidth = 14;
        head.outlineWidth = 4;
        head.outlineColor = Color(0, 0, 0, 0.35f);
        head.shadowBlur = 10;
        head.shadowOffset = {0, -8};
        // The centres fall at x = -2.1, -0.7, 0.7 and 2.1, the same columns as the row of shapes
        // below.
        WorldShape("Screw" + std::to_string(i), head, {-2.1f + i * 1.4f, 3.7f}, {1.1f, 1.1f}, "Screws");
    }
    ShapeDef star;
    star.kind = ShapeKind::Star;
    star.cornerRadius = 6;
    star.color = Color::Hex(0xffe066);
    star.fill = ShapeFill::VerticalGradient;
    star.color2 = Color::Hex(0xffa41b);
    star.bevelWidth = 12;
    star.shadowBlur = 10;
    WorldShape("Star", star, {-2.1f, 2.3f}, {1.2f, 1.2f});
    ShapeDef hex;
    hex.kind = ShapeKind::RegularPolygon;
    hex.sides = 6;
    // The first corner points straight up at rotation 0. Turned by 30 degrees, corners lie at 60
    // and 120 degrees, which gives the hexagon a flat top.
    hex.rotation = 30;
    hex.cornerRadius = 8;
    hex.color = Color::Hex(0x9ad0ec);
    hex.fill = ShapeFill::VerticalGradient;
    hex.color2 = Color::Hex(0x4f8fc0);
    hex.bevelWidth = 14;
    hex.shadowBlur = 10;
    WorldShape("Nut", hex, {-0.7f, 2.3f}, {1.15f, 1.15f});
    ShapeDef ring;
    ring.kind = ShapeKind::Ring;
    ring.ringWidth = 36;
    ring.color = Color::Hex(0xc7c9d9);
    ring.fill = ShapeFill::VerticalGradient;
    ring.color2 = Color::Hex(0x7d8199);
    ring.bevelWidth = 10;
    ring.shadowBlur = 8;
    WorldShape("Ring", ring, {0.7f, 2.3f}, {1.1f, 1.1f});
    ShapeDef plate = ShapeDef::RoundedRect(0, 0, 28, Color(0.75f, 0.9f, 1.0f, 0.55f));
    plate.outlineWidth = 5;
    plate.outlineColor = Color(1, 1, 1, 0.7f);
    plate.bevelWidth = 12;
    plate.gloss = 0.25f;
    plate.shadowBlur = 12;
    WorldShape("Plate", plate, {2.1f, 2.3f}, {1.2f, 0.9f}, "Plates");

    // UI: a panel with a title, a pill button with a lip, a radial timer.
    Canvas* canvas = AddCanvas();
    GameObject* root = &canvas->gameObject();
    ShapeDef panel = ShapeDef::RoundedRect(0, 0, 44, Color::Hex(0xfdfbff));
    panel.fill = ShapeFill::VerticalGradient;
    panel.color2 = Color::Hex(0xe9e4f5);
    panel.outlineWidth = 6;
    panel.outlineColor = Color::Hex(0xb9acd9);
    panel.shadowBlur = 18;
    panel.shadowOffset = {0, -10};
    panel.shadowColor = {0, 0, 0, 0.32f};
    // The panel spans y 720 to 1280 px. The title (740 to 860), the timer (880 to 1050) and the
    // button (1075 to 1225) are placed to fit inside it without overlapping.
    Image* panelImg = UiShape(root, "Panel", panel, {540, 1000}, {880, 560});

    GameObject* title = AddUi(root, "Title", {540, 800}, {800, 120});
    Text* t = title->AddComponent<Text>();
    t->text = "Level Complete!";
    t->fontSize = 84;
    t->outlineWidth = 6;
    t->color = Color::Hex(0xffd23f);
    t->outlineColor = Color::Hex(0x5b2a86);

    ShapeDef pill = ShapeDef::Pill(0, 0, Color::Hex(0x5ee06a));
    pill.fill = ShapeFill::VerticalGradient;
    pill.color2 = Color::Hex(0x2fb344);
    pill.lipHeight = 12;
    pill.lipColor = Color::Hex(0x1d7a2c);
    pill.bevelWidth = 10;
    pill.gloss = 0.35f;
    pill.shadowBlur = 12;
    Image* pillImg = UiShape(root, "Claim", pill, {540, 1150}, {460, 150});
    pillImg->gameObject().AddComponent<Button>();
    Text* claim = AddUi(&pillImg->gameObject(), "Label", {540, 960}, {460, 138})->AddComponent<Text>();
    // Replaces the position AddUi worked out. The lip takes the bottom 12 of the button's 150, so
    // its face is 138 high and centred 6 above the middle of the box; the label matches both
    // numbers.
    claim->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 6});
    claim->text = "Claim 1,250";
    claim->fontSize = 56;
    claim->outlineWidth = 5;
    claim->outlineColor = Color::Hex(0x1d6b2a);

    ShapeDef dial = ShapeDef::Circle(0, Color::Hex(0xff8c42));
    dial.bevelWidth = 10;
    // Shares the timer's box, so the faint disc marks the 32 % of the circle that the timer's fill
    // of 0.68 leaves open.
    Image* timerBack =
        UiShape(root, "TimerBack", ShapeDef::Circle(0, Color(0, 0, 0, 0.18f)), {540, 965}, {170, 170});
    (void)timerBack;
    Image* timer = UiShape(root, "Timer", dial, {540, 965}, {170, 170});
    timer->type = ImageType::Filled;
    timer->fillOrigin = 2;
    timer->fillAmount = 0.68f;

    // A rope of colour: a wave with round caps, its colour running along it.
    auto* line = engine.CreateObject("Rope")->AddComponent<LineRenderer>();
    for (int i = 0; i <= 40; ++i) {
        // 41 points run from x = -2.4 to 2.4 in steps of 0.12. The product with 4.8f is formed
        // first, which keeps the division in floating point; i / 40 on its own would be 0 up to
        // the last point.
        float x = -2.4f + 4.8f * i / 40;
        line->positions.push_back({x, -2.25f + 0.3f * std::sin(x * 2.2f), 0});
    }
    line->startWidth = 0.16f;
    line->endWidth = 0.08f;
    line->numCapVertices = 6;
    line->colorGradient = Gradient{};
    line->colorGradient.keys = {
        {0, Color::Hex(0xff5a5f)}, {0.5f, Color::Hex(0xffd23f)}, {1, Color::Hex(0x2ec4b6)}};

    // A burst of sparkles, caught mid-flight.
    GameObject* fx = engine.CreateObject("Sparkles");
    fx->transform().SetLocalPosition({1.4f, -3.3f, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->sortingLayerName = "Effects";
    ps->def.startSpeed = {1.0f, 3.0f};
    ps->def.startSize = {0.12f, 0.3f};
    ps->def.startColor = Color::Hex(0xffe066);
    ps->def.startColor2 = Color::Hex(0xff7eb6);
    ps->def.gravity = 3;
    ps->def.startLifetime = {0.8f, 1.2f};
    ps->Emit(90);
    render->drawEveryFrame = false;
    // 18 steps are 0.3 s, well under the shortest lifetime of 0.8 s, so none of the 90 has died of
    // age when the picture is taken.
    for (int i = 0; i < 18; ++i) engine.Step(1 / 60.0f);

    // A glossy 3D bubble and a cube, lit from the upper left.
    GameObject* bubble = engine.CreateObject("Bubble");
    bubble->transform().SetLocalPosition({-1.4f, -3.4f, 0});
    auto* mr = bubble->AddComponent<MeshRenderer3D>();
    mr->mesh = Mesh3D::Sphere(0.7f, 24, 32);
    Material silicone;
    silicone.color = Color::Hex(0xff8fc7);
    silicone.specular = 0.6f;
    silicone.shininess = 40;
    mr->materials = {silicone};
    GameObject* cube = engine.CreateObject("Cube");
    cube->transform().SetLocalPosition({0.1f, -3.4f, 0});
    // Tilting about two axes brings more than one face into view, so their shading can be
    // compared.
    cube->transform().SetLocalRotation(Quat::Euler({-25, 35, 0}));
    auto* cr = cube->AddComponent<MeshRenderer3D>();
    cr->mesh = Mesh3D::Cube(0.8f);
    Material paint;
    paint.color = Color::Hex(0x7bdff2);
    cr->materials = {paint};

    const char* env = std::getenv("SAMPLER_PNG");
    // The pointer is tested before it is read, and a variable that is set but empty also falls
    // back to the default path.
    std::string path = env && *env ? env : "/tmp/sampler.png";
    ASSERT_TRUE(render->Screenshot(path));

    // The panel's shadow darkens the background below it gradually, not in a hard band.
    auto frame = Frame();
    Rect pr = panelImg->rectTransform()->CanvasRect();
    // The panel's bottom edge is at canvas y = -320, which gives 960 + 320 = 1280 px, the same as
    // its centre 1000 plus half its height 280.
    float bottomPx = 960 - pr.y;  // canvas y up -> screen y down
    auto lum = [&](float y) {
        Rgb c = At(*frame, {540, y});
        return c.r + c.g + c.b;
    };
    // The shadow's reach is about 1.6 x 18 for the blur plus 10 for the offset, some 39 px, so 60
    // px below the panel shows the bare background.
    float farBelow = lum(bottomPx + 60);
    // The background itself brightens downwards, but only by about 4 or 5 in this sum over 54 px.
    // A margin of 20 therefore has to come from the shadow.
    EXPECT_LT(lum(bottomPx + 6), farBelow - 20);
    EXPECT_LT(lum(bottomPx + 6), lum(bottomPx + 20));
    EXPECT_LT(lum(bottomPx + 20), farBelow);
}

}  // namespace
}  // namespace testing_render
