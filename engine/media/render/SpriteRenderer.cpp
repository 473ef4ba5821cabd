// Sprite drawing: one quad (or nine for sliced sprites) through the object's world transform.
#include "engine/media/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/media/render/Affine.h"
#include "engine/media/render/QuadGeometry.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/Renderer.h"
#include "engine/media/render/SpriteResample.h"

namespace eng {

namespace {
// Shapes larger than about two phone screens (backdrops sized for a zoomed-out camera) are
// rasterised at a lower density and drawn stretched: at screen density one would take tens of
// megabytes, and what is that large is a gradient or a glow that looks the same either way.
constexpr float kMaxShapeTexels = 4.0f * 1024 * 1024;

// A sharp box whose colour varies at most from top to bottom, with nothing drawn around it: its
// raster is a linear ramp between two colours, which a quad coloured at its corners shows as well.
bool IsPlainGradientBox(const ShapeDef& d) {
    const bool linear = d.fill == ShapeFill::Solid || d.fill == ShapeFill::VerticalGradient;
    return IsBareSharpBox(d) && d.rotation == 0 && linear;
}
}  // namespace

void SpriteRenderer::SetShape(ShapeDef def, Vec2 worldSize) {
    Camera* cam = Camera::main(&engine());
    float density = cam && cam->orthographic ? cam->pixelsPerUnit() : 100;
    def.width = std::max(1.0f, worldSize.x * density);
    def.height = std::max(1.0f, worldSize.y * density);
    shape_ = def;
    hasShape_ = true;
    size = worldSize;
    plainBox_ = IsPlainGradientBox(def);
    if (plainBox_) {
        sprite.reset();
        return;
    }
    const float texels = def.width * def.height;
    const float f = std::min(RenderSystem::RasterScale(engine()), std::sqrt(kMaxShapeTexels / texels));
    if (f >= 1) {
        sprite = ShapeCache::Get(def, density);
        return;
    }
    ShapeDef small = ScaledTexels(def, f);
    small.width = std::max(1.0f, def.width * f);
    small.height = std::max(1.0f, def.height * f);
    sprite = ShapeCache::Get(small, density * f);
}

Vec2 SpriteRenderer::drawnSize() const {
    if (size.x > 0 && size.y > 0) return size;
    return sprite ? sprite->worldSize() : Vec2{};
}

Rect SpriteRenderer::localBounds() const {
    Vec2 s = drawnSize();
    Vec2 pv = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

void SpriteRenderer::DrawPlainBox(DrawContext& ctx) const {
    const Rect box = localBounds();
    const Affine3D m = WorldMatrix(transform());
    auto toScreen = [&](Vec2 p) {
        const Vec3 s =
            ctx.view.Project(m.Point({p.x * (flipX ? -1.0f : 1.0f), p.y * (flipY ? -1.0f : 1.0f), 0}));
        return Vec2{s.x, s.y};
    };
    const bool ramp = shape_.fill == ShapeFill::VerticalGradient;
    const Rgba8 top = Rgba8::From(color * shape_.color),
                bottom = Rgba8::From(color * (ramp ? shape_.color2 : shape_.color));
    const Vertex v[4] = {{toScreen({box.x, box.y + box.h}), top, {0, 0}},
                         {toScreen({box.x + box.w, box.y + box.h}), top, {1, 0}},
                         {toScreen({box.x + box.w, box.y}), bottom, {1, 1}},
                         {toScreen({box.x, box.y}), bottom, {0, 1}}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    ctx.renderer.Draw(nullptr, v, 4, kQuad, 6);
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite && plainBox_) {
        if (color.a > 0) DrawPlainBox(ctx);
        return;
    }
    if (!sprite || !sprite->texture || color.a <= 0) return;
    Vec2 content = sprite->contentSize();
    if (content.x <= 0 || content.y <= 0) return;
    Rect box = localBounds();
    Rect full = PaddedRect(*sprite, box);
    UvRect uv = SpriteUv(*sprite);
    Affine3D m = WorldMatrix(transform());
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    const CameraView& view = ctx.view;
    auto toScreen = [&](Vec2 p) {
        Vec3 s = view.Project(m.Point({p.x * fx, p.y * fy, 0}));
        return Vec2{s.x, s.y};
    };
    if (drawMode == SpriteDrawMode::Sliced && !sprite->border.IsZero()) {
        // Borders keep their texel size in world units; stretching happens in the middle only.
        float ppu = sprite->pixelsPerUnit;
        Border lb{sprite->border.left / ppu, sprite->border.bottom / ppu, sprite->border.right / ppu,
                  sprite->border.top / ppu};
        // The full rectangle including padding, sliced as a whole.
        Rect r{box.x - sprite->padding.left / ppu, box.y - sprite->padding.bottom / ppu,
               box.w + (sprite->padding.left + sprite->padding.right) / ppu,
               box.h + (sprite->padding.bottom + sprite->padding.top) / ppu};
        float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
        Border tb{sprite->border.left / tw, sprite->border.bottom / th, sprite->border.right / tw,
                  sprite->border.top / th};
        static thread_local LocalMesh mesh;
        mesh.Clear();
        mesh.AddSliced(r, lb, uv.u0, uv.v0, uv.u1, uv.v1, tb);
        mesh.Submit(ctx.renderer, sprite->texture.get(), color, toScreen);
        return;
    }
    // The content box's sides on screen, in output pixels.
    const float ps = ctx.renderer.pixelScale();
    const Vec2 o = toScreen({box.x, box.y});
    const Sprite& shown = !ctx.renderer.software()
                              ? *sprite
                              : Shown(ctx.renderer, (toScreen({box.x + box.w, box.y}) - o).Length() * ps,
                                      (toScreen({box.x, box.y + box.h}) - o).Length() * ps);
    if (&shown != sprite.get()) {
        full = PaddedRect(shown, box);
        uv = SpriteUv(shown);
    }
    Vec2 corners[4] = {toScreen({full.x, full.y + full.h}), toScreen({full.x + full.w, full.y + full.h}),
                       toScreen({full.x + full.w, full.y}), toScreen({full.x, full.y})};
    ctx.renderer.DrawQuad(shown.texture.get(), corners, {uv.u0, uv.v0}, {uv.u1, uv.v1}, color);
}

// Shapes are rasterised at the camera's density; one drawn smaller or larger (a board scaled to
// fit, a bar at 0.78) would go through a filtered stretch every frame on the software renderer,
// several times the cost of a plain copy (a GPU stretches for free: there the sprite stays as it
// is). Once it has kept one on-screen size for a few frames, a copy resampled to that size is drawn
// instead, texel for texel; while its scale animates it is stretched as before. Copies are made
// within a budget of texels a frame, so a level settling at once does not stall one frame.
const Sprite& SpriteRenderer::Shown(const Renderer& renderer, float pixelsW, float pixelsH) {
    constexpr int kSettleDraws = 8;
    constexpr float kFit = 0.75f;  // output pixels off its texel size that a sprite is still copied at
    constexpr float kMaxTexels = 4096;
    constexpr long kTexelsPerFrame = 1 << 19;
    static struct {
        const Renderer* renderer = nullptr;
        int frame = -1;
        long texels = 0;
    } budget;
    // Procedural shapes only: their pixels never change, where a painted texture's copy would go stale.
    if (!sprite->shape || drawMode != SpriteDrawMode::Simple) return *sprite;
    if (screenSprite_ && screenBase_.lock() != sprite) screenSprite_.reset();
    const Sprite& current = screenSprite_ ? *screenSprite_ : *sprite;
    const Vec2 now = current.contentSize();
    if (std::abs(pixelsW - now.x) < kFit && std::abs(pixelsH - now.y) < kFit) {
        pendingDraws_ = 0;
        return current;
    }
    const int w = int(std::lround(pixelsW)), h = int(std::lround(pixelsH));
    if (std::min(w, h) < 2 || float(std::max(w, h)) > kMaxTexels) {  // vanishing or huge: stretched
        pendingDraws_ = 0;
        return current;
    }
    if (pendingDraws_ > 0 && w == pendingW_ && h == pendingH_) {
        ++pendingDraws_;
    } else {
        pendingW_ = w;
        pendingH_ = h;
        pendingDraws_ = 1;
    }
    if (pendingDraws_ < kSettleDraws) return current;
    if (budget.renderer != &renderer || budget.frame != renderer.frameNumber())
        budget = {&renderer, renderer.frameNumber(), 0};
    const long texels = long(w) * h;
    if (budget.texels > 0 && budget.texels + texels > kTexelsPerFrame) return current;  // next frame
    budget.texels += texels;
    pendingDraws_ = 0;
    screenSprite_ = ResampledSprite(sprite, w, h);
    screenBase_ = sprite;
    return *screenSprite_;
}

void SpriteRenderer::Inspect(Inspector& in) const {
    in.Field("sprite", sprite ? sprite->name : plainBox_ ? shape_.name : std::string());
    in.Field("color", color);
    in.Field("sortingLayerName", sortingLayerName);
    in.Field("sortingOrder", sortingOrder);
    in.Field("flipX", flipX);
    in.Field("flipY", flipY);
    in.Field("size", drawnSize());
}

}  // namespace eng
