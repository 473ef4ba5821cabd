// A shape with every layer at once, as the UI kit's buttons are made (gradient face, lip, bevel,
// gloss, dropped shadow): the rasteriser's reference test and its bench both draw it.
#pragma once
#include "engine/media/render/ShapeDef.h"

namespace testsupport {

inline eng::ShapeDef KitButtonShape(float w, float h, float radius) {
    eng::ShapeDef d = eng::ShapeDef::RoundedRect(w, h, radius, eng::Color(0.3f, 0.7f, 0.2f));
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color = eng::Color(0.45f, 0.85f, 0.35f);
    d.lipHeight = 14;
    d.lipColor = eng::Color(0.15f, 0.4f, 0.1f);
    d.bevelWidth = 8.4f;
    d.gloss = 0.3f;
    d.shadowBlur = 12;
    d.shadowOffset = {0, -8};
    return d;
}

}  // namespace testsupport
