// The settings panel: four switch rows (an icon button with a red bar while off, and its name),
// then like, rate and share, and a close button on the panel's corner.
#include "home/SettingsView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/CloseOnBack.h"
#include "frame/ui/Kit.h"
#include "home/HomeArt.h"
#include "home/HomeWidgets.h"

namespace home {

namespace ui = frame::ui;
using eng::Color;
using eng::ShapeDef;
using eng::Vec2;

namespace {

// A band between two arcs of radius r0 < r1 from -45 to 45 degrees (a sound wave).
ShapeDef Arc(float r0, float r1, Color c) {
    // The outline is one closed polygon of 26 points round the origin: 13 along the outer arc,
    // then 13 back along the inner one. The steps are 90 / 12 = 7.5 degrees. The box is 2 * r1
    // wide although only its right side is filled, which keeps the arcs' common centre at the
    // box's centre.
    ShapeDef d;
    d.kind = eng::ShapeKind::Polygon;
    d.width = d.height = 2 * r1;
    d.color = c;
    const float pi = 3.14159265f;
    for (int i = 0; i <= 12; ++i) {
        const float a = -pi / 4 + pi / 2 * static_cast<float>(i) / 12;
        d.points.push_back({r1 * std::cos(a), r1 * std::sin(a)});
    }
    // Runs backwards, from 45 to -45 degrees, so the outline joins the two arcs at their ends;
    // counting upwards would make the polygon cross itself.
    for (int i = 12; i >= 0; --i) {
        const float a = -pi / 4 + pi / 2 * static_cast<float>(i) / 12;
        d.points.push_back({r0 * std::cos(a), r0 * std::sin(a)});
    }
    return d;
}

// All sizes are fractions of `s`, so the icon scales as a whole.
std::vector<art::Layer> SpeakerIcon(float s) {
    ShapeDef box = ShapeDef::RoundedRect(s * 0.16f, s * 0.24f, 3, Color::White());
    ShapeDef cone;
    cone.kind = eng::ShapeKind::Polygon;
    cone.width = cone.height = s * 0.5f;
    cone.points = {
        {-s * 0.1f, s * 0.12f}, {s * 0.12f, s * 0.26f}, {s * 0.12f, -s * 0.26f}, {-s * 0.1f, -s * 0.12f}};
    // The arcs' boxes are centred on the cone's mouth, so they bulge to the right of it.
    const float mouth = s * 0.02f;
    // The cone's left edge lies at -0.10s - 0.09s = -0.19s and the box's right edge at -0.22s +
    // 0.08s = -0.14s, so they overlap by 0.05s (7.5 units at 150) and read as one shape.
    return {{box, {-s * 0.22f, 0}},
            {cone, {-s * 0.09f, 0}},
            {Arc(s * 0.14f, s * 0.19f, Color::White()), {mouth, 0}},
            {Arc(s * 0.25f, s * 0.30f, Color::White()), {mouth, 0}}};
}

// The bars beside the body stand for the shaking. Each leaves a gap of 0.25s - 0.025s - 0.15s =
// 0.075s to the body, about 11 units at 150.
std::vector<art::Layer> PhoneIcon(float s) {
    ShapeDef body = ShapeDef::RoundedRect(s * 0.3f, s * 0.5f, s * 0.06f, Color::White());
    ShapeDef screen = ShapeDef::RoundedRect(s * 0.22f, s * 0.36f, s * 0.03f, frame::palette::kSecondary);
    ShapeDef buzz = ShapeDef::RoundedRect(s * 0.05f, s * 0.22f, s * 0.025f, Color::White());
    return {{body, {}}, {screen, {0, s * 0.02f}}, {buzz, {-s * 0.25f, 0}}, {buzz, {s * 0.25f, 0}}};
}

// The three shapes are all white and differ by outline alone: the triangle above, the circle and
// the square below it on either side.
std::vector<art::Layer> ShapesIcon(float s) {
    ShapeDef c = ShapeDef::Circle(s * 0.26f, Color::White());
    ShapeDef t;
    t.kind = eng::ShapeKind::RegularPolygon;
    t.sides = 3;
    t.width = t.height = s * 0.3f;
    t.color = Color::White();
    ShapeDef q = ShapeDef::RoundedRect(s * 0.22f, s * 0.22f, 3, Color::White());
    return {{t, {0, s * 0.15f}}, {c, {-s * 0.15f, -s * 0.12f}}, {q, {s * 0.15f, -s * 0.12f}}};
}

// What differs between the switch rows. `name` becomes the button's object name, while `label` is
// both the visible text and the name of the text's object.
struct Row {
    const char* name;
    const char* label;
    std::vector<art::Layer> picture;
    Color fill;
};

}  // namespace

Universal* BuildSettingsPanel(eng::Engine& e, eng::GameObject* canvas) {
    // The component sits on its own object beside the panel, not inside it, so it stays active
    // while the panel is switched off and can still open it.
    eng::GameObject* holder = &ui::Rect(e, "Universal", canvas, ui::kCentre, {}, {10, 10})->gameObject();
    auto* u = holder->AddComponent<Universal>();

    ui::Dialog d = ui::MakeDialog(e, canvas,
                                  {.name = "SettingPanel",
                                   .panelName = "Box",
                                   .panel = {ui::kCentre, {0, -20}, {860, 1160}},
                                   .title = {.text = "Settings", .color = frame::palette::kRibbonNotice},
                                   .pop = false});
    d.root->AddComponent<eng::CanvasGroup>();
    u->SettingPanel = d.root;
    // Buttons and labels are parented to the box, not to the backdrop, so they move and scale with
    // it.
    eng::GameObject* box = d.panel;

    // Used both to draw the pictures and to size the buttons, so the two must stay equal for a
    // picture to fit its button.
    const float icon = 150;
    std::vector<Row> rows;
    rows.push_back({"SoundSwitch", "Sound", SpeakerIcon(icon), Color::Hex(0x4fb3ff)});
    rows.push_back({"MusicSwitch", "Music", art::NoteIcon(icon), Color::Hex(0xb86bff)});
    rows.push_back({"VibrationSwitch", "Vibration", PhoneIcon(icon), Color::Hex(0xff9f1a)});
    rows.push_back({"ColourMarksSwitch", "Colour marks", ShapesIcon(icon), Color::Hex(0x34c759)});
    // Runs parallel to `rows`: entry i is the handler for row i. Reordering one list without the
    // other would make a button flip a different switch from the one it shows.
    std::vector<std::function<void()>> actions = {[u] { u->Sound(); }, [u] { u->Music(); },
                                                  [u] { u->haptic(); }, [u] { u->ColourMarks(); }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Gives 340, 160, -20 and -200 for the four rows; a pitch of 180 leaves 30 units between
        // icons of 150.
        const float y = 340 - 180.0f * static_cast<float>(i);
        eng::Button* b = MakeRoundIcon(e, box,
                                       {.name = rows[i].name,
                                        .place = {ui::kCentre, {-250, y}, {icon, icon}},
                                        .fill = rows[i].fill,
                                        .picture = rows[i].picture,
                                        .onClick = actions[i]});
        eng::GameObject* blank = MakeCrossMark(e, &b->gameObject(), "Blank");
        // The row index doubles as the index into `setting`, which has three entries (sound,
        // music, vibration); the fourth row has its own record. A row inserted among the first
        // three would shift the marks onto the wrong switches.
        if (i < 3)
            u->setting[i].blank = blank;
        else
            u->colourMarks.blank = blank;
        eng::RectTransform* label =
            ui::Rect(e, std::string(rows[i].label), box, ui::kCentre, {90, y}, {440, 100});
        eng::TextDef look = ui::BodyText(58);
        look.color = frame::palette::kInk;
        look.alignment = eng::TextAnchor::MiddleLeft;
        // The name stays on one line; a long one shrinks from 58, but not below 36, to fit the 440
        // units.
        look.wrap = false;
        look.bestFit = true;
        look.minFontSize = 36;
        ui::Label(&label->gameObject(), rows[i].label, look);
    }
    // Like, rate and share in a row under the switches.
    const float x[] = {-230, 0, 230};
    MakeRoundIcon(e, box,
                  {.name = "Like",
                   .place = {ui::kCentre, {x[0], -400}, {140, 140}},
                   .fill = Color::Hex(0xff5a8a),
                   .picture = art::HeartIcon(140),
                   .onClick = [u] { u->likeUs(); }});
    MakeRoundIcon(e, box,
                  {.name = "Rate",
                   .place = {ui::kCentre, {x[1], -400}, {140, 140}},
                   .fill = Color::Hex(0xffb81f),
                   .picture = art::StarIcon(140),
                   .onClick = [u] { u->rateUs(); }});
    // The handler reads `u->icon` when pressed, not when built, so the picture may be assigned
    // further down.
    MakeRoundIcon(e, box,
                  {.name = "Share",
                   .place = {ui::kCentre, {x[2], -400}, {140, 140}},
                   .fill = Color::Hex(0x4fb3ff),
                   .picture = art::ShareIcon(140),
                   .onClick = [u] { u->shareUs(u->icon); }});
    eng::Button* close = ui::MakeIconButton(e, box,
                                            {.name = "Close",
                                             .place = {ui::kTopRight, {-10, -10}, {120, 120}},
                                             .kind = ui::ButtonKind::GiveUp,
                                             .glyph = "X",
                                             .onClick = [u] { u->closepnl(); }});
    close->gameObject().AddComponent<frame::CloseOnBack>();  // the back key closes the panel too
    u->icon = art::AppIcon();
    // Hidden once everything is in place; openPanel brings it up.
    d.root->SetActive(false);
    return u;
}

}  // namespace home
