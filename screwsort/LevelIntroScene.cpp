// Intro art: faint diagonal light streaks behind the board, a bouncing red banner for hard
// levels and a gold skip button that slides in from the right edge.
#include "screwsort/LevelIntroScene.h"

#include "engine/core/GameObject.h"
#include "screwsort/GameManager.h"
#include "screwsort/HardLevel.h"
#include "screwsort/Level1Screw.h"
#include "screwsort/TorvixArt.h"
#include "frame/ui/Kit.h"

namespace screwsort::scene {

namespace ui = frame::ui;

using eng::Color;

namespace {
// One background line: a column of streaks, taller than the screen, so two of them stacked
// 29.5 units apart always cover it while they drift and wrap.
constexpr float kLineHeight = 29.5f;

eng::GameObject* BuildLine(eng::Engine& e, const char* name, float y) {
    eng::GameObject* line = e.CreateObject(name);
    line->transform().SetPosition({0, y, 0});
    eng::ShapeDef streak = eng::ShapeDef::Pill(48, 1400, Color::Hex(0xffffff, 0.07f));
    streak.fill = eng::ShapeFill::VerticalGradient;
    streak.color = Color::Hex(0xd9ccff, 0.0f);
    streak.color2 = Color::Hex(0xd9ccff, 0.10f);
    streak.edgeSoftness = 10;
    const int count = 6;
    for (int i = 0; i < count; ++i) {
        const float sy = -kLineHeight / 2 + (static_cast<float>(i) + 0.5f) * kLineHeight / count;
        const float sx = (i % 2 == 0) ? -1.9f : 2.1f;
        eng::SpriteRenderer* sr =
            art::AddSprite(line, "Streak", streak, {0.34f, 9.5f}, {sx, sy, 0}, "Background", -80);
        sr->transform().SetLocalRotation(eng::Quat::Euler({0, 0, -28}));
    }
    return line;
}

void BuildBanner(eng::Engine& e, eng::GameObject* canvas, GameManager* gm) {
    eng::RectTransform* root = ui::Stretched(e, "HardLevel", canvas);
    eng::RectTransform* bar =
        ui::Rect(e, "HardLevelBar", &root->gameObject(), {0.5f, 0.5f}, {0, 330}, {1000, 300});
    ui::Shape(&bar->gameObject(), ui::RibbonShape(1000, 300, Color::Hex(0xff4d3d)));
    eng::RectTransform* title = ui::Rect(e, "Title", &bar->gameObject(), {0.5f, 0.5f}, {0, 40}, {920, 130});
    ui::Label(&title->gameObject(), "Hard Level", 104, Color::Hex(0x5c0a0a, 0.95f), 7);
    eng::RectTransform* sub = ui::Rect(e, "Subtitle", &bar->gameObject(), {0.5f, 0.5f}, {0, -72}, {880, 70});
    ui::Label(&sub->gameObject(), "Think before you tap!", 48, Color::Hex(0x5c0a0a, 0.9f), 5);
    bar->transform().SetLocalScale(eng::Vec3{0, 0, 0});
    root->gameObject().SetActive(false);
    gm->hardLevel = &root->gameObject();
    gm->hardLevelBar = &bar->gameObject();
}

void BuildSkipButton(eng::Engine& e, eng::GameObject* canvas, GameManager* gm) {
    // The parent stays hidden until the button first slides in.
    // Top right, beside the level title and under the coin counter; it arrives from off screen.
    eng::RectTransform* holder = ui::Rect(e, "SkipLevel", canvas, {1, 1}, {-178, -200}, {260, 110});
    // Skipping is paid with an advert: the advert colour.
    eng::Button* btn = ui::MakeButton(e, &holder->gameObject(),
                                      {.name = "SkipLevelBtn",
                                       .place = {ui::kCentre, {kSkipLevelOutX, 0}, {260, 110}},
                                       .text = "Skip",
                                       .kind = ui::ButtonKind::Advert});
    holder->gameObject().SetActive(false);
    gm->skipLevelBtn = btn->gameObject().GetComponent<eng::RectTransform>();
}

}  // namespace

void BuildLevelIntro(eng::Engine& e, GameManager* gm) {
    if (!gm) return;
    gm->lines = {BuildLine(e, "Line 0", 0), BuildLine(e, "Line 1", kLineHeight)};
    eng::GameObject* canvas = e.Find("Canvas");
    if (!canvas) return;
    BuildBanner(e, canvas, gm);
    BuildSkipButton(e, canvas, gm);
    // The first level's cheers belong to the same entrance: they praise the first taps.
    CreateLevel1Screw(e);
}

}  // namespace screwsort::scene
