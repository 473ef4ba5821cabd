// The shape rasteriser in its plain form: every texel of the padded box evaluated in full, one
// thread. The engine's rasteriser skips work it can prove does not change a texel; tests compare
// the two texel for texel.
#include "tests/engine/RenderShapeReference.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/media/render/Sprite.h"
#include "engine/media/render/Texture.h"

namespace eng::reference {
namespace {

// Turns a shape definition into a sprite by measuring, for each texel, the signed distance to the
// shape's edge (negative inside) and deriving coverage and colour from it. MakeFace resolves the
// definition into a FaceSdf, which picks the distance function for the kind of shape.
// ReferenceRasterizeShape samples it for the shadow, the lip and the face and lays them over each
// other in that order with Over. Colours stay in straight alpha up to the final conversion to
// bytes. Shape coordinates have y up, while texture rows run from the top down.
float Smoothstep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// The box is shrunk by r, measured, and grown again by r, which rounds its corners. With hw = hh =
// 10 and r = 4, the point (12, 0) gives qx = 6 and qy = -6, hence 6 + 0 - 4 = 2 outside; the
// centre gives 0 - 6 - 4 = -10.
float SdRoundRect(Vec2 p, float hw, float hh, float r) {
    r = std::clamp(r, 0.0f, std::min(hw, hh));
    float qx = std::abs(p.x) - (hw - r), qy = std::abs(p.y) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SdEllipse(Vec2 p, float rx, float ry) {
    if (std::abs(rx - ry) < 1e-3f) return p.Length() - rx;
    // First-order distance estimate: exact on the axes, close enough for an anti-aliased edge.
    float k0 = Vec2{p.x / rx, p.y / ry}.Length();
    float k1 = Vec2{p.x / (rx * rx), p.y / (ry * ry)}.Length();
    // At the centre both k0 and k1 are 0 and the quotient below would be 0 / 0. The nearest edge
    // is there the shorter half axis away.
    if (k1 < 1e-9f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

// Exact distance to a closed polygon, negative inside (even-odd).
float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
    size_t n = v.size();
    // Fewer than three points enclose nothing, so each texel counts as far outside. Returning here
    // also keeps v[0] from being read on an empty list.
    if (n < 3) return std::numeric_limits<float>::max();
    Vec2 d0 = p - v[0];
    float d = d0.x * d0.x + d0.y * d0.y;
    float s = 1;
    // j trails i and starts at the last point, so the closing edge is included without repeating
    // the first point.
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float ee = e.x * e.x + e.y * e.y;
        // Clamping keeps the nearest point on the edge itself. Two equal neighbouring points give
        // ee = 0, and t = 0 then measures to that point instead of dividing by zero.
        float t = ee > 0 ? Clamp01((w.x * e.x + w.y * e.y) / ee) : 0;
        Vec2 b = w - e * t;
        d = std::min(d, b.x * b.x + b.y * b.y);
        // Each edge that crosses the height of p on one side of it flips the sign. One end is
        // compared with >= and the other with <, so a corner lying exactly at that height is not
        // counted for both of its edges.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

struct FaceSdf {
    ShapeKind kind;
    float hw, hh, radius, ringWidth;
    std::vector<Vec2> poly;

    float operator()(Vec2 p) const {
        switch (kind) {
            case ShapeKind::RoundedRect:
                return SdRoundRect(p, hw, hh, radius);
            case ShapeKind::Circle:
                return SdEllipse(p, hw, hh);
            case ShapeKind::Ring: {
                // The distance is taken from the middle line of the band. With r = 60 and a band
                // of 18 that line is at 51, so radii 42 and 60 give 0 and 51 gives -9.
                float r = std::min(hw, hh), band = std::clamp(ringWidth, 0.5f, r);
                return std::abs(p.Length() - (r - band / 2)) - band / 2;
            }
            default:
                // Subtracting the radius grows the polygon outwards by that much and rounds its
                // corners.
                return SdPolygon(p, poly) - radius;
        }
    }
};

Vec2 Rotate(Vec2 p, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

FaceSdf MakeFace(const ShapeDef& def, float hw, float hh) {
    // A negative radius asks for fully rounded ends.
    float radius = def.cornerRadius < 0 ? std::min(hw, hh) : def.cornerRadius;
    if (def.kind != ShapeKind::RoundedRect) radius = std::min(radius, std::min(hw, hh) * 0.5f);
    FaceSdf f{def.kind, hw, hh, radius, def.ringWidth, {}};
    float r = std::min(hw, hh);
    if (def.kind == ShapeKind::RegularPolygon || def.kind == ShapeKind::Star) {
        int n = std::max(3, def.sides);
        // Leaves room for the growth by the radius in FaceSdf: with r = 70 and radius 6 the
        // corners go at 64, and the rounded tips reach 70 again.
        float outer = std::max(1.0f, r - f.radius);
        bool star = def.kind == ShapeKind::Star;
        int count = star ? 2 * n : n;
        for (int k = 0; k < count; ++k) {
            float rad = (star && (k & 1)) ? outer * std::clamp(def.innerRatio, 0.05f, 1.0f) : outer;
            // The first corner points up. A five-pointed star has 10 corners 36 degrees apart, the
            // odd ones pulled in to the inner radius.
            float a = (90 + def.rotation) * kDeg2Rad + k * 2 * kPi / count;
            f.poly.push_back({rad * std::cos(a), rad * std::sin(a)});
        }
    } else if (def.kind == ShapeKind::Polygon) {
        for (Vec2 p : def.points) f.poly.push_back(Rotate(p, def.rotation));
    }
    return f;
}

struct Px {
    float r = 0, g = 0, b = 0, a = 0;
};

// Straight-alpha "src over dst".
Px Over(const Px& s, const Px& d) {
    float a = s.a + d.a * (1 - s.a);
    if (a <= 1e-6f) return {};
    float k = d.a * (1 - s.a);
    // Dividing by the combined alpha returns the colour to straight alpha; half-opaque white over
    // opaque black gives 0.5 grey with alpha 1.
    return {(s.r * s.a + d.r * k) / a, (s.g * s.a + d.g * k) / a, (s.b * s.a + d.b * k) / a, a};
}

// Clamp01(v) * 255 rounded half away from zero, as std::lround does, without the library call.
inline uint8_t ToByte(float v) {
    float f = Clamp01(v) * 255;
    int i = int(f);
    return uint8_t(i + (f - float(i) >= 0.5f));
}

Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

}  // namespace

std::shared_ptr<Sprite> ReferenceRasterizeShape(const ShapeDef& def, float pixelsPerUnit) {
    const float w = std::max(1.0f, std::round(def.width)), h = std::max(1.0f, std::round(def.height));
    // Softness is a divisor in the coverage and outline formulas, so it must stay above zero.
    const float soft = std::max(0.25f, def.edgeSoftness);
    // At most half the height goes to the lip, so the face keeps at least the other half.
    const float lip = std::clamp(def.lipHeight, 0.0f, h * 0.5f);
    const bool shadow = def.shadowBlur > 0 && def.shadowColor.a > 0;
    const float sigma = def.shadowBlur / 2;
    // Room for the anti-aliased rim, and for the shadow on the sides it reaches (blurred to
    // 3.2 sigma, where it is below 0.2 %); transparent margins still cost fill rate when drawn.
    const int rim = int(std::ceil(soft + 1));
    const float spread = shadow ? def.shadowBlur * 1.6f : 0;
    // For blur 12, offset (0, -8) and a rim of 2, the bottom needs 2 + ceil(19.2 + 8) = 30 texels
    // and the top 2 + ceil(19.2 - 8) = 14.
    auto side = [&](float offsetTowards) {
        return rim + (shadow ? int(std::ceil(std::max(0.0f, spread + offsetTowards))) : 0);
    };
    const int padL = side(-def.shadowOffset.x), padR = side(def.shadowOffset.x);
    const int padT = side(def.shadowOffset.y), padB = side(-def.shadowOffset.y);
    const int W = int(w) + padL + padR, H = int(h) + padT + padB;

    const float hw = w / 2, hh = (h - lip) / 2;  // the face's half box
    // Face and lip are the same outline shifted apart by the lip's height. For h = 150 and lip 12
    // the face spans -63 to 75 and the lip -75 to 63.
    const Vec2 faceC{0, lip / 2}, lipC{0, -lip / 2};
    const FaceSdf sd = MakeFace(def, hw, hh);
    const float ow = std::max(0.0f, def.outlineWidth);
    const Vec2 light = Vec2{-0.3f, 1.0f} / Vec2{-0.3f, 1.0f}.Length();
    const Color lipBase =
        def.lipColor.a > 0 ? def.lipColor
                           : Darker(def.fill == ShapeFill::VerticalGradient ? def.color2 : def.color, 0.33f);

    auto fillAt = [&](Vec2 p) -> Color {
        switch (def.fill) {
            case ShapeFill::VerticalGradient:
                return Lerp(def.color, def.color2, Clamp01((hh - p.y) / (2 * hh)));
            case ShapeFill::RadialGradient: {
                Vec2 c{def.gradientCenter.x * hw, def.gradientCenter.y * hh};
                return Lerp(def.color, def.color2, Clamp01((p - c).Length() / std::max(hw, hh)));
            }
            default:
                return def.color;
        }
    };
    // Outline band over a fill colour, by the distance to the outer edge.
    auto withOutline = [&](Color c, float d) -> Color {
        // Without this, a zero-width outline would still tint the texels along the rim, because
        // the blend below is half way at d = -ow.
        if (ow <= 0) return c;
        return Lerp(def.outlineColor, c, Clamp01(0.5f - (d + ow) / soft));
    };

    auto tex = std::make_shared<Texture>(W, H);
    std::vector<uint8_t>& out = tex->mutablePixels();
    auto rows = [&](int jFrom, int jTo) {
        for (int j = jFrom; j < jTo; ++j) {
            for (int i = 0; i < W; ++i) {
                // Converts the texel's centre to coordinates around the middle of the unpadded
                // box; the first texel inside the padding lands at x = -hw + 0.5.
                Vec2 p{i + 0.5f - padL - hw, (padT + h / 2) - (j + 0.5f)};
                Px px;
                Vec2 pf = p - faceC, pl = p - lipC;
                float dFace = sd(pf);
                float dLip = lip > 0 ? sd(pl) : std::numeric_limits<float>::max();
                if (shadow) {
                    Vec2 off = def.shadowOffset;
                    float ds =
                        std::min(sd(pf - off), lip > 0 ? sd(pl - off) : std::numeric_limits<float>::max());
                    // A straight edge blurred by a Gaussian: half the shadow's alpha at the edge
                    // itself, about 2.3 % of it two sigma outside.
                    float a = def.shadowColor.a * 0.5f * std::erfc(ds / (sigma * 1.41421356f));
                    px = {def.shadowColor.r, def.shadowColor.g, def.shadowColor.b, a};
                }
                if (lip > 0 && dLip < soft) {
                    Color c = withOutline(lipBase, dLip);
                    float cov = Clamp01(0.5f - dLip / soft);
                    px = Over({c.r, c.g, c.b, c.a * cov}, px);
                }
                if (dFace < soft) {
                    Color c = fillAt(pf);
                    if (def.bevelWidth > 0) {
                        // Depth starts at the inner side of the outline, so the bevel is strongest
                        // there and has faded out bevelWidth further in.
                        float depth = -dFace - ow;
                        float k = std::pow(1 - Clamp01(depth / def.bevelWidth), 1.6f);
                        if (k > 0) {
                            const float e = 0.5f;
                            // Differences of the distance half a texel to either side point away
                            // from the shape, which serves as the surface's outward direction.
                            Vec2 n{sd(pf + Vec2{e, 0}) - sd(pf - Vec2{e, 0}),
                                   sd(pf + Vec2{0, e}) - sd(pf - Vec2{0, e})};
                            float len = n.Length();
                            // At a centre or ridge the differences cancel out and there is no
                            // direction to light, nor a length to divide by.
                            if (len > 1e-6f) {
                                float lit = (n.x * light.x + n.y * light.y) / len;
                                if (lit > 0)
                                    c = Lerp(c, Color{1, 1, 1, c.a}, def.bevelLight * k * lit);
                                else
                                    c = Lerp(c, Color{0, 0, 0, c.a}, def.bevelShade * k * -lit);
                            }
                        }
                    }
                    if (def.gloss > 0) {
                        // A cap of light: the shape inset and nudged up, fading out towards the middle.
                        float m = std::min(hw, hh);
                        float dCap = sd(pf - Vec2{0, 0.1f * hh}) + 0.16f * m + ow;
                        float cap = Clamp01(0.5f - dCap / (0.1f * m + 1));
                        float fade = Smoothstep(-0.2f * hh, 0.7f * hh, pf.y);
                        c = Lerp(c, Color{1, 1, 1, c.a}, def.gloss * cap * fade);
                    }
                    // Applied after bevel and gloss, so the outline band keeps its plain colour.
                    c = withOutline(c, dFace);
                    float cov = Clamp01(0.5f - dFace / soft);
                    px = Over({c.r, c.g, c.b, c.a * cov}, px);
                }
                uint8_t* o = &out[(size_t(j) * W + i) * 4];
                o[0] = ToByte(px.r);
                o[1] = ToByte(px.g);
                o[2] = ToByte(px.b);
                o[3] = ToByte(px.a);
            }
        }
    };
    rows(0, H);

    auto s = std::make_shared<Sprite>();
    s->name = def.name;
    s->texture = tex;
    s->rect = {0, 0, float(W), float(H)};
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->padding = {float(padL), float(padB), float(padR), float(padT)};
    // Slicing keeps corners, outline and bevel whole; the lip sits in the bottom border.
    float edge = std::max({sd.radius, ow + def.bevelWidth, ow}) + soft + 1;
    // Opposite borders may meet in the middle but must not overlap when the sprite is sliced.
    edge = std::min(edge, std::min(w, h) / 2);
    s->border = {padL + edge, padB + std::min(edge + lip, h / 2), padR + edge, padT + edge};
    tex->name = def.name;
    s->shape = std::make_shared<const ShapeDef>(def);
    return s;
}

}  // namespace eng::reference
