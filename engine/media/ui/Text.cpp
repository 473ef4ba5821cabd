// Label layout in its rectangle and the rasterisation cache.
#include "engine/media/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/render/Renderer.h"

namespace eng {
namespace {
// Draws a label as one quad whose texture is made in two stages. DrawUi joins the text and its
// layout settings into a key, and when the key changes it rasterises the text and keeps just the
// coverage bytes. A change of colour alone skips that stage and has Bake mix the kept coverage
// again. RasterDef converts canvas units to pixels for both DrawUi and preferredSize, so measuring
// and drawing share their settings. Column and Row split the anchor by its place in the enum,
// whose order therefore has to stay as it is.
int Column(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return int(a) / 3; }     // 0 upper, 1 middle, 2 lower

// The alpha of each layer, one byte a pixel: fill first, then the outline when there is one.
std::vector<uint8_t> Coverage(const TextRaster& r) {
    const size_t n = size_t(r.width) * r.height;
    std::vector<uint8_t> out(r.outline ? 2 * n : n);
    const std::vector<uint8_t>& f = r.fill->pixels();
    // Byte 3 of an RGBA pixel is its alpha. RasterizeText leaves the colour bytes white, so they
    // hold nothing worth keeping.
    for (size_t i = 0; i < n; ++i) out[i] = f[i * 4 + 3];
    if (r.outline) {
        const std::vector<uint8_t>& o = r.outline->pixels();
        for (size_t i = 0; i < n; ++i) out[n + i] = o[i * 4 + 3];
    }
    return out;
}

// Straight-alpha RGBA of the outline under the fill, each layer tinted by its colour.
std::vector<uint8_t> BakePixels(const std::vector<uint8_t>& coverage, size_t pixels, bool outlined,
                                const Color& fill, const Color& outline) {
    std::vector<uint8_t> out(pixels * 4);
    auto byte = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255)); };
    for (size_t i = 0; i < pixels; ++i) {
        float fa = coverage[i] / 255.0f * fill.a;
        float oa = outlined ? coverage[pixels + i] / 255.0f * outline.a : 0;
        // The fill covers the outline: fa 0.5 over oa 1 gives a 1 and k 0.5, an even mix of both
        // colours. Dividing by a below takes the weighting out again, as straight alpha needs, and
        // the skip for a 0 avoids a division by zero.
        float a = fa + oa * (1 - fa);
        if (a <= 0) continue;  // stays clear
        uint8_t* o = &out[i * 4];
        float k = oa * (1 - fa);
        o[0] = byte((fill.r * fa + outline.r * k) / a);
        o[1] = byte((fill.g * fa + outline.g * k) / a);
        o[2] = byte((fill.b * fa + outline.b * k) / a);
        o[3] = byte(a);
    }
    return out;
}
}  // namespace

void Text::Apply(const TextDef& d) {
    font = d.font;
    fontSize = d.fontSize;
    color = d.color;
    alignment = d.alignment;
    wrap = d.wrap;
    lineSpacing = d.lineSpacing;
    outlineWidth = d.outlineWidth;
    outlineColor = d.outlineColor;
    bestFit = d.bestFit;
    minFontSize = d.minFontSize;
    tabularDigits = d.tabularDigits;
}

TextRasterDef Text::RasterDef(float scale, float rectWidth, int pixelSize) const {
    TextRasterDef d;
    d.font = font;
    d.pixelSize = pixelSize;
    d.outline = int(std::lround(std::max(0.0f, outlineWidth) * scale));
    // BreakLines takes 0 as no wrapping, so a wrapped label keeps at least 1 even when its
    // rectangle has no width.
    d.wrapWidth = wrap ? std::max(1.0f, std::round(rectWidth * scale)) : 0;
    d.lineSpacing = lineSpacing;
    d.tabularDigits = tabularDigits;
    d.align = Column(alignment) == 0   ? TextAlign::Left
              : Column(alignment) == 2 ? TextAlign::Right
                                       : TextAlign::Center;
    return d;
}

Vec2 Text::preferredSize() const {
    RectTransform* rt = rectTransform();
    float w = rt ? rt->rect().w : 0;
    // Scale 1 makes a pixel equal a canvas unit. Best fit is not applied here.
    TextRasterDef d = RasterDef(1, w, std::max(1, int(std::lround(fontSize))));
    float mw = 0, mh = 0;
    MeasureText(text, d, mw, mh);
    return {mw, mh};
}

void Text::DrawUi(UiDrawContext& ctx, const UiItem& item) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Color fill = drawColor(item.alpha);
    if (fill.a <= 0) return;
    Rect rect = rt->rect();
    float scale = ctx.space.PixelScale();
    int px = std::max(1, int(std::lround(fontSize * scale)));
    TextRasterDef def = RasterDef(scale, rect.w, px);

    // The colours are left out of the key on purpose, so a fade does not rasterise again. The
    // rectangle's height is in because best fit depends on it.
    std::string key = text;
    key += '\x1f';
    key += Str(def.font, '|', px, '|', def.outline, '|', def.wrapWidth, '|', int(def.align), '|',
               def.lineSpacing, '|', bestFit, '|', minFontSize, '|', rect.h, '|', tabularDigits);
    if (key != key_) {
        // Stored before rasterising, so a text that yields nothing is not tried again every frame.
        key_ = std::move(key);
        if (bestFit) {
            // Largest size that fits the rectangle, by bisection on whole pixels.
            int lo = std::max(1, int(std::lround(minFontSize * scale))), hi = px;
            float limitW = rect.w * scale, limitH = rect.h * scale;
            auto fits = [&](int size) {
                TextRasterDef t = def;
                t.pixelSize = size;
                float w = 0, h = 0;
                return MeasureText(text, t, w, h) && w <= limitW + 0.5f && h <= limitH + 0.5f;
            };
            // The full size is tried first, so a label that already fits costs one measurement.
            if (!fits(hi)) {
                while (lo < hi) {
                    // Rounds up so the search ends: with lo 20 and hi 21, rounding down would give
                    // mid 20 again and again.
                    int mid = (lo + hi + 1) / 2;
                    if (fits(mid))
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                // When even the minimum size does not fit, lo is still that minimum and the text
                // may overflow.
                def.pixelSize = lo;
            }
        }
        TextRaster raster = RasterizeText(text, def);
        coverage_ = raster.fill ? std::make_shared<const std::vector<uint8_t>>(Coverage(raster)) : nullptr;
        rasterWidth_ = raster.width;
        rasterHeight_ = raster.height;
        outlined_ = raster.outline != nullptr;
        // The old bake belongs to the old glyphs, and clearing it makes the check before drawing
        // bake anew.
        baked_.reset();
        rasterScale_ = scale;
        shownSize_ = def.pixelSize / scale;
        ++rasterizations_;
    }
    if (!coverage_) return;

    float w = rasterWidth_ / rasterScale_, h = rasterHeight_ / rasterScale_;
    // The outline's width as rounded to pixels, back in canvas units. Edge-aligned text shifts
    // outwards by it, so the glyphs and not their outline meet the rectangle's edge.
    float o = std::lround(std::max(0.0f, outlineWidth) * rasterScale_) / rasterScale_;
    float x = Column(alignment) == 0   ? rect.x - o
              : Column(alignment) == 2 ? rect.x + rect.w - w + o
                                       : rect.x + (rect.w - w) / 2;
    float top = Row(alignment) == 0   ? rect.y + rect.h + o
                : Row(alignment) == 2 ? rect.y - o + h
                                      : rect.y + (rect.h + h) / 2;
    // Whole screen pixels keep glyphs sharp on screen-space canvases.
    if (ctx.space.overlay && item.xf.toRoot.b == 0 && item.xf.toRoot.c == 0 && item.xf.toRoot.a == 1 &&
        item.xf.toRoot.d == 1) {
        Vec2 s = item.xf.Map({x, top});
        Vec2 snapped{std::round(s.x), std::round(s.y)};
        // Without rotation or scale a canvas unit equals a screen pixel, so the rounding error can
        // be added directly. Screen y runs down and canvas y up, hence the minus for top.
        x += snapped.x - s.x;
        top -= snapped.y - s.y;
    }
    Rect r{x, top - h, w, h};
    Vec2 q[4];
    ScreenQuad(item, r, q);
    Color oc = outlineColor;
    oc.a *= item.alpha * color.a;
    if (!baked_ || !(fill == bakedFill_) || !(oc == bakedOutline_)) Bake(fill, oc);
    ctx.renderer.DrawQuad(baked_.get(), q, {0, 0}, {1, 1}, Color::White());
}

void Text::Bake(const Color& fill, const Color& outline) {
    const size_t n = size_t(rasterWidth_) * rasterHeight_;
    // Captures everything by value, including a share of the coverage, so the texture can call it
    // later even if the label has changed or is gone.
    auto restore = [coverage = coverage_, n, outlined = outlined_, fill, outline] {
        return BakePixels(*coverage, n, outlined, fill, outline);
    };
    // Reached when just the colours changed, as a new raster clears baked_ first.
    if (baked_ && baked_->width() == rasterWidth_ && baked_->height() == rasterHeight_) {
        baked_->ReplacePixels(restore(), restore);
    } else {
        baked_ = Texture::FromRGBA(rasterWidth_, rasterHeight_, restore());
        baked_->SetPixelSource(restore);
    }
    bakedFill_ = fill;
    bakedOutline_ = outline;
}

void Text::Inspect(Inspector& in) const {
    in.Field("text", text);
    in.Field("fontSize", fontSize);
    in.Field("color", color);
    // Indexed by the enum's value, so the names have to follow the order of TextAnchor.
    static const char* kAnchors[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                     "LowerLeft",  "LowerCenter",  "LowerRight"};
    in.Enum("alignment", kAnchors[int(alignment)]);
    if (outlineWidth > 0) in.Field("outlineWidth", outlineWidth);
}

}  // namespace eng
