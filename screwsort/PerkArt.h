// Procedural pictures of the boosters (drill, magnet, tool box) and the small marks around them,
// in texels for UI images.
#pragma once

#include "engine/core/Engine.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Image.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::art {

// The booster's silhouette in one shape: what the buy dialog shows.
eng::ShapeDef PerkSilhouette(PerkType kind, float size);
// The silhouette under `holder` with its details (bit, pole tips, latch) as its children, `size`
// canvas units square; returns the silhouette (hiding or scaling it takes the details along).
eng::Image* AddPerkIcon(eng::Engine& e, eng::GameObject* holder, PerkType kind, float size);
// Light rays turning behind a booster picture.
eng::ShapeDef Shine(float size);
// A round badge with a lip (count, "+").
eng::ShapeDef Badge(float size, eng::Color c);
// The dark disc that empties clockwise while a used booster cools down.
eng::ShapeDef CoolDownDisc(float size);
// `def` redrawn `size` texels wide (its height in proportion): points, corners and edges scale.
eng::ShapeDef ScaledTo(const eng::ShapeDef& def, float size);
// A play triangle for advert buttons.
eng::ShapeDef PlayMark(float size);

}  // namespace screwsort::art
