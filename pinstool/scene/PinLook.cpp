// Shapes of the tool's pieces: glossy pins, faint grid dots, outlined line segments and arrows.
#include "pinstool/scene/PinLook.h"

namespace pinstool {

// Converts level colours to engine colours and JSON, and fills in the shape definitions for pins,
// grid dots and line arrows. The functions share no state, so they can be called in any order. No
// pin colour appears in the shapes, since the sprite's tint supplies it.
eng::Color ToColor(colour c) { return eng::Color::RGB8(c.r, c.g, c.b, c.a); }

nlohmann::json ColourJson(colour c) {
    nlohmann::json j = nlohmann::json::object();
    j["r"] = c.r;
    j["g"] = c.g;
    j["b"] = c.b;
    j["a"] = c.a;
    return j;
}

eng::ShapeDef PinDotShape() {
    eng::ShapeDef d = eng::ShapeDef::Circle(64, eng::Color::White());
    d.name = "pin";
    d.bevelWidth = 4;
    d.bevelLight = 0.45f;
    d.bevelShade = 0.35f;
    d.gloss = 0.55f;
    d.outlineWidth = 2;
    d.outlineColor = eng::Color(0, 0, 0, 0.28f);
    d.shadowBlur = 4;
    d.shadowOffset = {0, -3};
    d.shadowColor = eng::Color(0, 0, 0, 0.3f);
    return d;
}

// Both gradient colours are white and only alpha changes, from 0.85 to 0, so the fade does not
// pass through grey.
eng::ShapeDef PinShineShape() {
    eng::ShapeDef d = eng::ShapeDef::Circle(64, eng::Color(1, 1, 1, 0.85f));
    d.name = "pin shine";
    d.fill = eng::ShapeFill::RadialGradient;
    d.color2 = eng::Color(1, 1, 1, 0);
    return d;
}

eng::ShapeDef GridDotShape() {
    eng::ShapeDef d = eng::ShapeDef::Circle(16, eng::Color::White());
    d.name = "grid dot";
    return d;
}

eng::ShapeDef LineArrowShape() {
    eng::ShapeDef d;
    d.name = "line arrow";
    d.kind = eng::ShapeKind::RegularPolygon;
    d.sides = 3;
    d.cornerRadius = 3;
    d.color = eng::Color::White();
    d.outlineWidth = 3;
    d.outlineColor = eng::Color(0.08f, 0.1f, 0.2f, 0.6f);
    return d;
}

}  // namespace pinstool
