// Image drawing: shape rasterisation at the rectangle's size, slicing, and the three fills.
#include "engine/media/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/media/render/Renderer.h"

namespace eng {

void Image::SetShape(const ShapeDef& def) {
    shape_ = def;
    hasShape_ = true;
}

namespace {

// A sharp box of one colour with nothing drawn around it: a quad of that colour shows the same
// pixels as its texture would, without rasterising and keeping a texture the size of the box
// (full-screen dims would cost megabytes each, and their fill rate).
bool IsPlainBox(const ShapeDef& d) {
    const bool oneColour = d.fill == ShapeFill::Solid || d.color == d.color2;
    return IsBareSharpBox(d) && oneColour;
}

}  // namespace

Vec2 ShortRasterSides(const ShapeDef& d) {
    if (d.kind != ShapeKind::RoundedRect || d.rotation != 0 || d.fill == ShapeFill::RadialGradient) return {};
    const float w = std::max(1.0f, std::round(d.width)), h = std::max(1.0f, std::round(d.height));
    const float lip = std::clamp(d.lipHeight, 0.0f, h * 0.5f);
    const float hw = w / 2, hh = (h - lip) / 2;
    const float r = d.cornerRadius < 0 ? std::min(hw, hh) : std::min(d.cornerRadius, std::min(hw, hh));
    const float soft = std::max(0.25f, d.edgeSoftness);
    // Corners, outline, bevel and the rim's anti-aliasing, then the shadow's reach (to where it is
    // below a fifth of a level) on the far side of its offset.
    const float edge =
        std::max({r, std::max(0.0f, d.outlineWidth) + std::max(0.0f, d.bevelWidth)}) + soft + 2;
    const bool shadow = d.shadowBlur > 0 && d.shadowColor.a > 0;
    const float reach = shadow ? d.shadowBlur * 1.6f + 1 : 0;
    float sx = std::ceil(edge + (shadow ? reach + std::abs(d.shadowOffset.x) : 0));
    float sy = std::ceil(edge + lip + (shadow ? reach + std::abs(d.shadowOffset.y) : 0));
    // The gloss cap's edge is as far from the sides as the face is half tall.
    if (d.gloss > 0) sx = std::max(sx, std::ceil(hh + soft + 2));
    auto worth = [](float side, float length) { return 2 * side + kSliceMiddle <= length * 0.6f; };
    const bool oneColour = d.fill == ShapeFill::Solid || d.color == d.color2;
    return {worth(sx, w) ? sx : 0, oneColour && d.gloss <= 0 && worth(sy, h) ? sy : 0};
}

std::string Image::spriteName() const {
    if (hasShape_) return shape_.name;
    return sprite ? sprite->name : std::string();
}

std::shared_ptr<Sprite> Image::SpriteFor(const Rect& rect, float pixelScale, float rasterScale,
                                         bool mayShorten) {
    if (!hasShape_) return sprite;
    // Below 1, fewer texels than canvas units: the shape's lengths shrink with its box.
    ShapeDef d = rasterScale < 1 ? ScaledTexels(shape_, rasterScale) : shape_;
    const float texelsPerUnit = rasterScale < 1 ? rasterScale : 1.0f;
    d.width = std::max(1.0f, std::round(rect.w * pixelScale * texelsPerUnit));
    d.height = std::max(1.0f, std::round(rect.h * pixelScale * texelsPerUnit));
    if (!rasterSprite_ || !(d == rasterDef_)) {
        rasterDef_ = d;
        rasterFull_ = {d.width, d.height};
        // A fill bar cuts the box it draws, so it keeps the whole raster.
        const Vec2 sides = type == ImageType::Filled || !mayShorten ? Vec2{} : ShortRasterSides(d);
        sliceX_ = sides.x;
        sliceY_ = sides.y;
        if (sliceX_ > 0) d.width = 2 * sliceX_ + kSliceMiddle;
        if (sliceY_ > 0) d.height = 2 * sliceY_ + kSliceMiddle;
        rasterSprite_ = ShapeCache::Get(d, texelsPerUnit);
    }
    return rasterSprite_;
}

void Image::BuildRadial(LocalMesh& mesh, const Rect& full, const Rect& content, const UvRect& uv) const {
    Vec2 c = content.Center();
    static const float kStart[4] = {-90, 0, 90, 180};
    float a0 = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = Clamp01(fillAmount) * 360 * (fillClockwise ? -1.0f : 1.0f);
    float dir = sweep < 0 ? -1.0f : 1.0f, span = std::abs(sweep);
    // Ray angles: the two ends plus every corner in between, so each fan triangle spans one edge.
    std::vector<float> steps{0, span};
    Vec2 corners[4] = {{full.x, full.y},
                       {full.x + full.w, full.y},
                       {full.x + full.w, full.y + full.h},
                       {full.x, full.y + full.h}};
    for (Vec2 k : corners) {
        float a = std::atan2(k.y - c.y, k.x - c.x) * kRad2Deg;
        float t = std::fmod((a - a0) * dir + 720.0f, 360.0f);
        if (t > 0 && t < span) steps.push_back(t);
    }
    // Long sweeps along one edge are exact; split anyway so no triangle spans more than 90 degrees.
    for (float t = 90; t < span; t += 90) steps.push_back(t);
    std::sort(steps.begin(), steps.end());
    auto toUv = [&](Vec2 p) {
        return Vec2{uv.u0 + (p.x - full.x) / full.w * (uv.u1 - uv.u0),
                    uv.v0 + (full.y + full.h - p.y) / full.h * (uv.v1 - uv.v0)};
    };
    auto rayHit = [&](float deg) {
        float r = deg * kDeg2Rad;
        Vec2 d{std::cos(r), std::sin(r)};
        float t = 1e30f;
        if (d.x > 1e-6f) t = std::min(t, (full.x + full.w - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (full.x - c.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (full.y + full.h - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (full.y - c.y) / d.y);
        return c + d * t;
    };
    int base = int(mesh.v.size());
    mesh.v.push_back({c, toUv(c)});
    for (float t : steps) {
        Vec2 p = rayHit(a0 + t * dir);
        mesh.v.push_back({p, toUv(p)});
    }
    for (size_t i = 1; i + 1 < steps.size() + 1; ++i) {
        mesh.idx.push_back(base);
        mesh.idx.push_back(base + int(i));
        mesh.idx.push_back(base + int(i) + 1);
    }
}

void Image::DrawUi(UiDrawContext& ctx, const UiItem& item) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = drawColor(item.alpha);
    if (tint.a <= 0) return;
    Rect rect = rt->rect();
    if (rect.w <= 0 || rect.h <= 0) return;
    if (type == ImageType::Filled && fillAmount <= 0) return;

    const bool plainBox = hasShape_ && IsPlainBox(shape_);
    if (plainBox) {
        tint = tint * shape_.color;
        if (tint.a <= 0) return;
    }
    std::shared_ptr<Sprite> sp =
        plainBox
            ? nullptr
            // The software renderer moves a texel-sized copy to whole pixels, which a sliced
            // one would not match, and it keeps the whole raster anyway to draw from: only a
            // GPU's copy is shortened.
            : SpriteFor(rect, ctx.space.PixelScale(), ctx.renderer.rasterScale(), !ctx.renderer.software());
    Rect content = rect;
    if (sp && preserveAspect && !hasShape_) {
        Vec2 cs = sp->contentSize();
        if (cs.x > 0 && cs.y > 0) {
            float k = std::min(rect.w / cs.x, rect.h / cs.y);
            Vec2 c = rect.Center();
            content = {c.x - cs.x * k / 2, c.y - cs.y * k / 2, cs.x * k, cs.y * k};
        }
    }
    static thread_local LocalMesh mesh;
    mesh.Clear();
    Texture* tex = sp && sp->texture ? sp->texture.get() : nullptr;
    UvRect uv = sp ? SpriteUv(*sp) : UvRect{};
    Rect full = sp ? PaddedRect(*sp, content) : content;

    if (sp && hasShape_ && tex && (sliceX_ > 0 || sliceY_ > 0)) {
        // Canvas units a texel of the full-size raster covers.
        const float kx = content.w / rasterFull_.x, ky = content.h / rasterFull_.y;
        const Border& pad = sp->padding;
        Rect r{content.x - pad.left * kx, content.y - pad.bottom * ky,
               content.w + (pad.left + pad.right) * kx, content.h + (pad.bottom + pad.top) * ky};
        // Texels of the short raster kept whole at each side, padding included.
        Border keep{sliceX_ > 0 ? pad.left + sliceX_ : 0, sliceY_ > 0 ? pad.bottom + sliceY_ : 0,
                    sliceX_ > 0 ? pad.right + sliceX_ : 0, sliceY_ > 0 ? pad.top + sliceY_ : 0};
        Border lb{keep.left * kx, keep.bottom * ky, keep.right * kx, keep.top * ky};
        const float tw = float(tex->width()), th = float(tex->height());
        Border tb{keep.left / tw, keep.bottom / th, keep.right / tw, keep.top / th};
        mesh.AddSliced(r, lb, uv.u0, uv.v0, uv.u1, uv.v1, tb);
    } else if (type == ImageType::Sliced && sp && !hasShape_ && !sp->border.IsZero()) {
        // A sprite texel counts as one canvas unit at 100 pixels per unit.
        float k = 100 / sp->pixelsPerUnit;
        Border lb{sp->border.left * k, sp->border.bottom * k, sp->border.right * k, sp->border.top * k};
        Rect r{content.x - sp->padding.left * k, content.y - sp->padding.bottom * k,
               content.w + (sp->padding.left + sp->padding.right) * k,
               content.h + (sp->padding.bottom + sp->padding.top) * k};
        float tw = float(tex->width()), th = float(tex->height());
        Border tb{sp->border.left / tw, sp->border.bottom / th, sp->border.right / tw, sp->border.top / th};
        mesh.AddSliced(r, lb, uv.u0, uv.v0, uv.u1, uv.v1, tb);
    } else if (type == ImageType::Filled && fillAmount < 1 && fillMethod == FillMethod::Radial360) {
        BuildRadial(mesh, full, content, uv);
    } else {
        mesh.AddQuad(full, uv.u0, uv.v0, uv.u1, uv.v1);
        if (type == ImageType::Filled && fillAmount < 1) {
            float f = Clamp01(fillAmount);
            if (fillMethod == FillMethod::Horizontal) {
                if (fillOrigin == 1)
                    mesh.ClipX(content.x + content.w * (1 - f), true);
                else
                    mesh.ClipX(content.x + content.w * f, false);
            } else {
                if (fillOrigin == 1)
                    mesh.ClipY(content.y + content.h * (1 - f), true);
                else
                    mesh.ClipY(content.y + content.h * f, false);
            }
        }
    }
    mesh.Submit(ctx.renderer, tex, tint, [&](Vec2 p) { return item.xf.Map(p); });
}

void Image::Inspect(Inspector& in) const {
    in.Field("sprite", spriteName());
    in.Field("color", color);
    static const char* kTypes[] = {"Simple", "Sliced", "Filled"};
    in.Enum("type", kTypes[int(type)]);
    if (type == ImageType::Filled) {
        static const char* kMethods[] = {"Horizontal", "Vertical", "Radial360"};
        in.Enum("fillMethod", kMethods[int(fillMethod)]);
        in.Field("fillOrigin", fillOrigin);
    }
    in.Field("fillAmount", fillAmount);
    in.Field("raycastTarget", raycastTarget);
}

}  // namespace eng
