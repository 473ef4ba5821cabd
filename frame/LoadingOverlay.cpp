// The loading art: a screw head, a nut, a paint drop and a pop bubble (one per mode) that hop,
// orbit or pulse, over the app's violet backdrop.
#include "frame/LoadingOverlay.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/media/ui/CanvasGroup.h"
#include "frame/AnimationPlayer.h"
#include "frame/ui/Kit.h"
#include "frame/LoadingScript.h"

namespace frame {

using namespace eng;

namespace {
// Assembles the overlay's objects and wires them to an AnimationPlayer and a LoadingScript. Four
// builders make the icons, which are then lined up and recorded with their rest positions. Each
// animation state is a closure over a copy of that list and works out the whole pose from the time
// it is given, so no progress is stored between frames. The script receives the player, the canvas
// group and the number of states.
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kIconSize = 170;
// Distance between icon centres; with icons 170 wide it leaves a gap of 50.
constexpr float kSpacing = 220;

// Takes the shape by value and returns the changed copy. The width must be set beforehand because
// the bevel derives from it: 170 gives 10.2.
ShapeDef Bevelled(ShapeDef d) {
    d.bevelWidth = d.width * 0.06f;
    d.gloss = 0.3f;
    d.shadowBlur = 12;
    d.shadowOffset = {0, -8};
    return d;
}

GameObject* ScrewHead(Engine& e, GameObject* parent) {
    auto* rt = ui::Rect(e, "Screw", parent, {0.5f, 0.5f}, {}, {kIconSize, kIconSize});
    ShapeDef head = Bevelled(ShapeDef::Circle(kIconSize, Color::Hex(0xff5d6c)));
    head.outlineWidth = 10;
    head.outlineColor = Color::Hex(0xb9c3d6);  // the metallic rim
    ui::Shape(&rt->gameObject(), head);
    // Two bars of the same size, turned 45 degrees either way, cross to form the slot. Their
    // corner radius of 11 is half their height, which rounds the ends.
    for (int i = 0; i < 2; ++i) {
        auto* slot =
            ui::Rect(e, i ? "SlotB" : "SlotA", &rt->gameObject(), {0.5f, 0.5f}, {}, {kIconSize * 0.62f, 22});
        ui::Shape(&slot->gameObject(),
                  ShapeDef::RoundedRect(kIconSize * 0.62f, 22, 11, Color::Hex(0x8a1f33)));
        slot->gameObject().transform().SetLocalAngle(i ? -45.0f : 45.0f);
    }
    return &rt->gameObject();
}

GameObject* Nut(Engine& e, GameObject* parent) {
    auto* rt = ui::Rect(e, "Nut", parent, {0.5f, 0.5f}, {}, {kIconSize, kIconSize});
    ShapeDef hex;
    hex.kind = ShapeKind::RegularPolygon;
    hex.sides = 6;
    hex.width = hex.height = kIconSize;
    hex.cornerRadius = 14;
    hex.rotation = 30;
    hex.color = Color::Hex(0x35d0b5);
    ui::Shape(&rt->gameObject(), Bevelled(hex));
    // The hole is a darker disc laid over the nut, not an opening through it.
    auto* hole =
        ui::Rect(e, "Hole", &rt->gameObject(), {0.5f, 0.5f}, {}, {kIconSize * 0.42f, kIconSize * 0.42f});
    ShapeDef h = ShapeDef::Circle(kIconSize * 0.42f, Color::Hex(0x12695d));
    h.outlineWidth = 6;
    h.outlineColor = Color::Hex(0x9ff2e2);
    ui::Shape(&hole->gameObject(), h);
    return &rt->gameObject();
}

GameObject* PaintDrop(Engine& e, GameObject* parent) {
    auto* rt = ui::Rect(e, "Paint", parent, {0.5f, 0.5f}, {}, {kIconSize, kIconSize});
    ShapeDef drop;
    drop.kind = ShapeKind::Polygon;
    drop.width = drop.height = kIconSize;
    drop.cornerRadius = 18;
    const float r = kIconSize * 0.36f;
    // The 25 points are 10 degrees apart: i = 0 lies at 30 degrees, i = 12 at -90, the bottom, and
    // i = 24 at -210, which is the left shoulder at 150.
    for (int i = 0; i <= 24; ++i) {
        // From the right shoulder (30 degrees above the centre) round the bottom to the left one.
        float a = std::numbers::pi_v<float> / 6 -
                  (4 * std::numbers::pi_v<float> / 3) * static_cast<float>(i) / 24.0f;
        drop.points.push_back({r * std::cos(a), -kIconSize * 0.12f + r * std::sin(a)});
    }
    // The tip comes last, so the outline runs from the left shoulder up to it and closes at the
    // right shoulder. It must follow the arc points or the outline would cross itself.
    drop.points.push_back({0, kIconSize * 0.47f});
    drop.color = Color::Hex(0x5aa8ff);
    drop.fill = ShapeFill::VerticalGradient;
    drop.color2 = Color::Hex(0x3b6ff0);
    ui::Shape(&rt->gameObject(), Bevelled(drop));
    return &rt->gameObject();
}

GameObject* Bubble(Engine& e, GameObject* parent) {
    auto* rt = ui::Rect(e, "Bubble", parent, {0.5f, 0.5f}, {}, {kIconSize, kIconSize});
    ShapeDef b = ShapeDef::Circle(kIconSize, Color::Hex(0xffb3e1));
    b.fill = ShapeFill::RadialGradient;
    b.color2 = Color::Hex(0xe86fc3);
    b.gradientCenter = {-0.35f, 0.4f};
    ui::Shape(&rt->gameObject(), Bevelled(b));
    auto* shine = ui::Rect(e, "Shine", &rt->gameObject(), {0.5f, 0.5f}, {-32, 36}, {46, 30});
    ui::Shape(&shine->gameObject(), ShapeDef::Circle(46, Color(1, 1, 1, 0.7f)));
    return &rt->gameObject();
}

// An icon with the position it returns to when no state moves it.
struct Part {
    Ref<GameObject> go;
    Vec3 rest;
};

// Sets position, scale and angle together, so a state leaves nothing behind for the next one to
// undo. An icon that is gone is skipped.
void Place(const Part& p, Vec3 pos, float scaleX, float scaleY, float angle) {
    if (!p.go) return;
    p.go->transform().SetLocalPosition(pos);
    p.go->transform().SetLocalScale(Vec3{scaleX, scaleY, 1});
    p.go->transform().SetLocalAngle(angle);
}
}  // namespace

LoadingScript* CreateLoadingOverlay(Engine& e, GameObject* canvas) {
    RectTransform* overlay = ui::Stretched(e, "LoadingOverlay", canvas);
    GameObject* go = &overlay->gameObject();
    auto* group = go->AddComponent<CanvasGroup>();
    // Starts invisible and lets touches through until the script turns blocking on.
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    ShapeDef back = ShapeDef::RoundedRect(1080, 1920, 0, Color::Hex(0x5b3fa8));
    back.fill = ShapeFill::VerticalGradient;
    back.color2 = Color::Hex(0x211a52);
    ui::TouchShape(go, back);  // while shown it takes every touch

    // First child: the art the scene changer mirrors by direction of travel.
    auto* art = ui::Rect(e, "LoadingArt", go, {0.5f, 0.5f}, {0, 80}, {900, 500});
    std::vector<Part> parts;
    GameObject* icons[] = {ScrewHead(e, &art->gameObject()), Nut(e, &art->gameObject()),
                           PaintDrop(e, &art->gameObject()), Bubble(e, &art->gameObject())};
    for (int i = 0; i < 4; ++i) {
        // Centres the row on the art: the four icons land at x = -330, -110, 110 and 330.
        Vec3 rest{(static_cast<float>(i) - 1.5f) * kSpacing, 0, 0};
        icons[i]->transform().SetLocalPosition(rest);
        parts.push_back({Ref<GameObject>(icons[i]), rest});
    }

    auto* caption = ui::Rect(e, "Caption", go, {0.5f, 0.5f}, {-20, -260}, {700, 120});
    Text* label = ui::Label(&caption->gameObject(), "Loading", 72);
    label->alignment = TextAnchor::MiddleCenter;
    Ref<Text> labelRef(label);
    // Holds a Ref rather than the bare pointer, so the check can catch a label that is gone.
    auto dots = [labelRef](float t) {
        if (!labelRef) return;
        // At t = 0.9 the product 2.7 is cut to 2 dots, at t = 1 there are 3, and at t = 4/3 the
        // remainder returns to 0.
        int n = static_cast<int>(t * 3.0f) % 4;  // three dots a second, then again
        labelRef->text = "Loading" + std::string(static_cast<size_t>(n), '.');
    };

    auto* anim = go->AddComponent<AnimationPlayer>();
    anim->unscaledTime = true;  // decoration: keeps moving even if the game is frozen
    // The list is captured by copy because the local one ends with this function, while the player
    // keeps calling these closures.
    anim->SetRestPose([parts, labelRef] {
        for (auto& p : parts) Place(p, p.rest, 1, 1, 0);
        if (labelRef) labelRef->text = "Loading";
    });
    // "0": a hopping wave that travels along the row, squashing at each landing.
    anim->AddState("0", [parts, dots](float t) {
        for (size_t i = 0; i < parts.size(); ++i) {
            // There are 1.3 cycles a second, and each icon trails its left neighbour by 0.8
            // radians, about a tenth of a second.
            float ph = kTau * (t * 1.3f) - static_cast<float>(i) * 0.8f;
            // The positive half of the sine lifts the icon by up to 110; the negative half keeps
            // it on the ground and squashes it, at most to 1.18 wide and 0.82 tall.
            float hop = std::max(0.0f, std::sin(ph));
            float squash = std::max(0.0f, -std::sin(ph)) * 0.18f;
            Place(parts[i], parts[i].rest + Vec3{0, 110 * hop, 0}, 1 + squash, 1 - squash, 0);
        }
        dots(t);
    });
    // "1": the pieces circle round the centre, each turning as it goes.
    anim->AddState("1", [parts, dots](float t) {
        for (size_t i = 0; i < parts.size(); ++i) {
            // Spaces the icons evenly, a quarter turn apart for four, and completes a lap in about
            // 2.2 seconds.
            float a = kTau * (t * 0.45f + static_cast<float>(i) / static_cast<float>(parts.size()));
            Vec3 pos{200 * std::cos(a), 150 * std::sin(a), 0};
            // One self-turn per lap, with the sign opposite to the orbit.
            Place(parts[i], pos, 1, 1, -360.0f * t * 0.45f);
        }
        dots(t);
    });
    // "2": a pulse runs along the row with a little wobble, like pieces calling for attention.
    anim->AddState("2", [parts, dots](float t) {
        for (size_t i = 0; i < parts.size(); ++i) {
            float ph = kTau * (t * 1.1f) - static_cast<float>(i) * 1.1f;
            float pulse = std::max(0.0f, std::sin(ph));
            // The tilt is zero at the peak of the pulse, where sin(180) is 0, and swings either
            // side of it: about 9.9 degrees at a phase of 45 and -9.9 at 135. In the negative half
            // the pulse is 0, so the icon rests.
            Place(parts[i], parts[i].rest, 1 + 0.28f * pulse, 1 + 0.28f * pulse,
                  14.0f * std::sin(ph * 2) * pulse);
        }
        dots(t);
    });

    // The group was already hidden and unblocked above, so the outcome is the same whether the
    // script's Awake runs before or after these fields are set.
    auto* script = go->AddComponent<LoadingScript>();
    script->loadingAnim = anim;
    script->loadingCanvas = group;
    // Must match the states added above, named from "0" upward, because the script turns a random
    // number bounded by this count into a state name.
    script->TotalAnim = 3;
    return script;
}

}  // namespace frame
