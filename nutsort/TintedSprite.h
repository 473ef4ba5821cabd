// A sprite renderer that draws its tint baked into a copy of the texture, one copy per colour, in
// software renderers. A tinted quad leaves the software renderer's plain one-to-one copy for SDL's
// per-pixel modulating blit (most of a large board's frame); the board's nuts and screws take a
// dozen colours, so each colour is multiplied in once and the many equal pieces share its copy. Game code still reads
// and writes `color` as the tint, and dumps show it as a SpriteRenderer.
#pragma once

#include <memory>

#include "engine/media/render/SpriteRenderer.h"

namespace nutsort {

class TintedSprite : public eng::SpriteRenderer {
public:
    void Draw(eng::DrawContext& ctx) override;
    std::string TypeName() const override { return "SpriteRenderer"; }
};

namespace art {
// `sprite` with every texel's colour multiplied by `rgb` (alpha kept), rounded as the renderer's
// blend rounds; shared while pieces draw it. Null when the colour is white or too many copies
// of the sprite exist already (a colour being tweened), so the caller tints as usual.
std::shared_ptr<eng::Sprite> TintedCopy(const std::shared_ptr<eng::Sprite>& sprite, eng::Color rgb);
// How many copies are held now (for tests and benches).
size_t TintedCopies();
// Lets every copy go: the board that drew them closed (the next one bakes its own).
void DropTintedCopies();
}  // namespace art

}  // namespace nutsort
