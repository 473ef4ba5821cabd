// The Spindar scene's procedural art: nuts, screws, multi nuts, the teal backdrop and HUD
// pieces, each a ShapeDef rasterised once and cached. Pieces that take a colour are drawn in
// light greys and tinted by their renderer, so one texture serves every colour.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"

namespace nutsort::art {

// The hexagon's width in world units, where nuts sit 7.14 apart (Spindar::xOffset).
inline constexpr float kNutSize = 6.9f;

eng::ShapeDef NutHex();      // tinted: bevelled hexagon
eng::ShapeDef NutHole();     // the threaded hole in the middle, drawn dark
eng::ShapeDef MultiNut();    // an open multi nut: a rainbow-rimmed silver hexagon
eng::ShapeDef MultiNutAd();  // a locked one: gold, with a padlock drawn on top (Padlock)
eng::ShapeDef Padlock();
eng::ShapeDef PadlockShackle();
eng::ShapeDef ScrewHead();    // tinted round head with a metallic rim
eng::ShapeDef ScrewSlot();    // the cross in the head, drawn dark
eng::ShapeDef ScrewBody();    // tinted collar under the head
eng::ShapeDef ScrewThread();  // tinted threaded rod, seen while lifted
eng::ShapeDef ScrewShadow();  // soft shadow on the nut under a lifted screw

eng::ShapeDef Background();
eng::ShapeDef Glow(eng::Color c);

// A soft light over the backdrop: centre and diameter in world units from the backdrop's centre.
struct BackdropGlow {
    eng::Vec2 centre;
    float size;
    eng::Color color;
};
// The backdrop gradient `worldSize` large with its glows blended in once, at `pixelsPerUnit`: one
// opaque copy a frame instead of a full-screen fill and three screen-sized blends.
std::shared_ptr<eng::Sprite> BakedBackdrop(eng::Vec2 worldSize, const std::vector<BackdropGlow>& glows,
                                           float pixelsPerUnit);
eng::ShapeDef StarShape(float size, bool filled);
// A white pointing hand, fingertip at the top centre of its 160 x 200 box.
eng::ShapeDef PointingHand();
// The boosters' pictures (0 hint, 1 swap, 2 auto-solve), `size` texels across.
eng::ShapeDef BoosterIcon(int kind, float size);

// A child object showing `def` at `worldSize`, on the "Default" layer at `order`; `tinted` pieces
// take a colour and draw it baked into a copy per colour (TintedSprite).
eng::SpriteRenderer* AddSprite(eng::GameObject* parent, const char* name, const eng::ShapeDef& def,
                               eng::Vec2 worldSize, eng::Vec3 localPos, int order, bool tinted = false);

}  // namespace nutsort::art
