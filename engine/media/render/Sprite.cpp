// Sprite factories.
#include "engine/media/render/Sprite.h"

namespace eng {

// Builds sprites over a shared texture: the whole-texture overload measures it and hands over to
// the other.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    if (!texture) return nullptr;
    Rect r{0, 0, float(texture->width()), float(texture->height())};
    return Create(std::move(texture), r, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect texels, float pixelsPerUnit,
                                       Vec2 pivot) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    // Copied before the move below leaves `texture` null.
    s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = texels;
    s->pivot = pivot;
    // Zero, negative or NaN falls back to 100, since worldSize() divides by this.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

}  // namespace eng
