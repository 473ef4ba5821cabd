// Signed-distance rasteriser for ShapeDef: coverage from distance gives 1-texel anti-aliasing,
// the distance gradient gives the bevel's edge normal, and a blurred step gives the soft shadow.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/render/Texture.h"

namespace eng {
namespace {

float Smoothstep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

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
    if (k1 < 1e-9f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

// Exact distance to a closed polygon, negative inside (even-odd).
float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
    size_t n = v.size();
    if (n < 3) return std::numeric_limits<float>::max();
    Vec2 d0 = p - v[0];
    float d = d0.x * d0.x + d0.y * d0.y;
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float ee = e.x * e.x + e.y * e.y;
        float t = ee > 0 ? Clamp01((w.x * e.x + w.y * e.y) / ee) : 0;
        Vec2 b = w - e * t;
        d = std::min(d, b.x * b.x + b.y * b.y);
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
                float r = std::min(hw, hh), band = std::clamp(ringWidth, 0.5f, r);
                return std::abs(p.Length() - (r - band / 2)) - band / 2;
            }
            default:
                return SdPolygon(p, poly) - radius;
        }
    }

    // How far (texels) from p the distance `d` = (*this)(p) is sure to stay at or above `t`
    // (RoomAbove) or at or below it (RoomBelow). A true distance changes by at most its change of
    // place, so the room is its gap to t. An ellipse's estimate does not: with k0 the point's
    // ellipse-relative radius, it lies between (k0 - 1) * rmin and (k0 - 1) * rmax, and those
    // bounds change by at most 1 (rmin's) or rmax / rmin (rmax's) per texel.
    bool Estimated() const { return kind == ShapeKind::Circle && !(std::abs(hw - hh) < 1e-3f); }
    float RoomAbove(Vec2 p, float d, float t) const {
        if (!Estimated()) return d - t;
        float k = Vec2{p.x / hw, p.y / hh}.Length() - 1, lo = std::min(hw, hh), hi = std::max(hw, hh);
        if (t >= 0) return k * lo - t;
        return (k * (k >= 0 ? lo : hi) - t) * lo / hi;
    }
    float RoomBelow(Vec2 p, float d, float t) const {
        if (!Estimated()) return t - d;
        float k = Vec2{p.x / hw, p.y / hh}.Length() - 1, lo = std::min(hw, hh), hi = std::max(hw, hh);
        if (t <= 0) return t - k * lo;
        return (t - k * (k >= 0 ? hi : lo)) * lo / hi;
    }
};

// Texels of a band of rows handed to one thread: enough that waking a thread is worth it.
constexpr size_t kTexelsPerBand = 8192;

Vec2 Rotate(Vec2 p, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

FaceSdf MakeFace(const ShapeDef& def, float hw, float hh) {
    float radius = def.cornerRadius < 0 ? std::min(hw, hh) : def.cornerRadius;
    if (def.kind != ShapeKind::RoundedRect) radius = std::min(radius, std::min(hw, hh) * 0.5f);
    FaceSdf f{def.kind, hw, hh, radius, def.ringWidth, {}};
    float r = std::min(hw, hh);
    if (def.kind == ShapeKind::RegularPolygon || def.kind == ShapeKind::Star) {
        int n = std::max(3, def.sides);
        float outer = std::max(1.0f, r - f.radius);
        bool star = def.kind == ShapeKind::Star;
        int count = star ? 2 * n : n;
        for (int k = 0; k < count; ++k) {
            float rad = (star && (k & 1)) ? outer * std::clamp(def.innerRatio, 0.05f, 1.0f) : outer;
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
    return {(s.r * s.a + d.r * k) / a, (s.g * s.a + d.g * k) / a, (s.b * s.a + d.b * k) / a, a};
}

// Clamp01(v) * 255 rounded half away from zero, as std::lround does, without the library call.
inline uint8_t ToByte(float v) {
    float f = Clamp01(v) * 255;
    int i = int(f);
    return uint8_t(i + (f - float(i) >= 0.5f));
}

inline void Store(uint8_t* o, float r, float g, float b, float a) {
    o[0] = ToByte(r);
    o[1] = ToByte(g);
    o[2] = ToByte(b);
    o[3] = ToByte(a);
}

Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

constexpr float kFar = std::numeric_limits<float>::max();
// How far a distance computed at one texel is trusted when it vouches for its neighbours: float
// rounding of distances over boxes of a few thousand texels stays well inside this.
constexpr float kSlack = 0.02f;

// One shape's rasterisation. Every texel gets the value of the plain per-texel evaluation
// (`Texel`), but most texels need only part of it: a distance that is far past a threshold (the
// face's opaque core, its anti-aliased edge, the shadow's last visible level, the gloss cap's
// ramp) stays past it for as many texels along the row as it has room (FaceSdf::RoomAbove). So a
// row evaluates its fields only where they can change a texel: deep inside the face the colour
// alone, once for a run of texels where it cannot change; in the shadow's halo the shadow alone;
// the whole texel only on the bands where layers meet, and there the layers under an opaque face
// not at all.
struct Raster {
    const ShapeDef& def;
    float w, h, soft, lip, sigma, hw, hh, ow, glossM;
    int padL, padT, W, H;
    bool shadow;
    Vec2 faceC, lipC, light, capOffset;
    FaceSdf sd;
    Color lipBase;
    float core;        // face texels this deep are fully covered, past the outline and the bevel
    float shadowGone;  // from this shadow distance on, the shadow's alpha rounds to 0
    float capHalf;     // half the gloss cap's ramp, in the cap's distance
    float capShift;    // the cap's distance less the face's (for thresholds, to within rounding)

    Raster(const ShapeDef& d) : def(d) {
        w = std::max(1.0f, std::round(def.width));
        h = std::max(1.0f, std::round(def.height));
        soft = std::max(0.25f, def.edgeSoftness);
        lip = std::clamp(def.lipHeight, 0.0f, h * 0.5f);
        shadow = def.shadowBlur > 0 && def.shadowColor.a > 0;
        sigma = def.shadowBlur / 2;
        // Room for the anti-aliased rim, and for the shadow on the sides it reaches (blurred to
        // 3.2 sigma, where it is below 0.2 %); transparent margins still cost fill rate when drawn.
        const int rim = int(std::ceil(soft + 1));
        const float spread = shadow ? def.shadowBlur * 1.6f : 0;
        auto side = [&](float offsetTowards) {
            return rim + (shadow ? int(std::ceil(std::max(0.0f, spread + offsetTowards))) : 0);
        };
        padL = side(-def.shadowOffset.x);
        const int padR = side(def.shadowOffset.x);
        padT = side(def.shadowOffset.y);
        const int padB = side(-def.shadowOffset.y);
        W = int(w) + padL + padR;
        H = int(h) + padT + padB;

        hw = w / 2;
        hh = (h - lip) / 2;  // the face's half box
        faceC = {0, lip / 2};
        lipC = {0, -lip / 2};
        sd = MakeFace(def, hw, hh);
        ow = std::max(0.0f, def.outlineWidth);
        light = Vec2{-0.3f, 1.0f} / Vec2{-0.3f, 1.0f}.Length();
        lipBase = def.lipColor.a > 0
                      ? def.lipColor
                      : Darker(def.fill == ShapeFill::VerticalGradient ? def.color2 : def.color, 0.33f);
        glossM = std::min(hw, hh);
        capOffset = Vec2{0, 0.1f * hh};
        capHalf = 0.5f * (0.1f * glossM + 1);
        capShift = 0.16f * glossM + ow;

        core = std::max({0.5f * soft, ow + 0.5f * soft, def.bevelWidth > 0 ? ow + def.bevelWidth : 0.0f});
        shadowGone = shadow ? ShadowGone() : kFar;
        MakeCurve();
    }

    // The shadow distance beyond which its alpha is below a quarter of a level, found on the exact
    // curve in double precision, so the float curve there rounds to 0 as well.
    float ShadowGone() const {
        const double a = def.shadowColor.a, s = double(sigma) * 1.41421356;
        auto alpha = [&](double ds) { return a * 0.5 * std::erfc(ds / s) * 255; };
        double lo = -20 * double(sigma) - 1, hi = 20 * double(sigma) + 1;
        if (alpha(lo) < 0.25) return float(lo);
        for (int k = 0; k < 60; ++k) {
            double mid = (lo + hi) / 2;
            (alpha(mid) < 0.25 ? hi : lo) = mid;
        }
        return float(hi);
    }

    // Texels past this one along the row that a room (FaceSdf::RoomAbove, RoomBelow) vouches for.
    static int Steps(float room) {
        room -= kSlack;
        return room > 0 ? int(std::min(room, 1e6f)) : 0;
    }

    Color FillAt(Vec2 p) const {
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
    }

    // Outline band over a fill colour, by the distance to the outer edge.
    Color WithOutline(Color c, float d) const {
        if (ow <= 0) return c;
        return Lerp(def.outlineColor, c, Clamp01(0.5f - (d + ow) / soft));
    }

    float CapDistance(Vec2 pf) const { return sd(pf - capOffset) + 0.16f * glossM + ow; }
    float Cap(float dCap) const { return Clamp01(0.5f - dCap / (0.1f * glossM + 1)); }

    float ShadowDistance(Vec2 pf, Vec2 pl) const {
        const Vec2 off = def.shadowOffset;
        return std::min(sd(pf - off), lip > 0 ? sd(pl - off) : kFar);
    }
    // The shadow distance and how far it stays at least `shadowGone`.
    float ShadowDistance(Vec2 pf, Vec2 pl, float& room) const {
        const Vec2 qf = pf - def.shadowOffset, ql = pl - def.shadowOffset;
        const float df = sd(qf), dl = lip > 0 ? sd(ql) : kFar;
        room = std::min(sd.RoomAbove(qf, df, shadowGone), lip > 0 ? sd.RoomAbove(ql, dl, shadowGone) : kFar);
        return std::min(df, dl);
    }
    float ShadowAlpha(float ds) const {
        return def.shadowColor.a * 0.5f * std::erfc(ds / (sigma * 1.41421356f));
    }

    // The shadow's alpha as a byte. The curve is read from a table of it at kCurveSteps points a
    // sigma, linearly between; where that lands too near a rounding boundary for the byte to be sure,
    // the curve is evaluated.
    static constexpr float kCurveSteps = 32;
    std::vector<float> curve;  // 255 * ShadowAlpha, from curveFrom in steps of sigma / kCurveSteps
    float curveFrom = 0, curveScale = 0, curveError = 0;

    void MakeCurve() {
        if (!shadow || def.shadowColor.a > 1 || !(sigma > 0)) return;
        const float step = sigma / kCurveSteps;
        curveFrom = -std::max(4 * sigma, def.shadowOffset.Length() + 2);
        curveScale = 1 / step;
        const int n = int(std::ceil((shadowGone - curveFrom) * curveScale)) + 2;
        if (n < 2 || n > 4096) return;  // no visible level at all, or a blur wider than a table
        curve.resize(size_t(n));
        for (int k = 0; k < n; ++k) curve[size_t(k)] = ShadowAlpha(curveFrom + float(k) / curveScale) * 255;
        // Linear interpolation is off by at most step^2 / 8 times the curve's bend, which peaks at
        // 0.242 alpha / sigma^2; with a margin for rounding.
        curveError = 1.25f * 255 * def.shadowColor.a * 0.242f / (8 * kCurveSteps * kCurveSteps) + 2e-3f;
    }

    uint8_t ShadowByte(float ds) const {
        const float x = (ds - curveFrom) * curveScale;
        if (x >= 0 && x < float(curve.size()) - 1) {
            const int k = int(x);
            const float t = x - float(k);
            const float v = curve[size_t(k)] + (curve[size_t(k) + 1] - curve[size_t(k)]) * t;
            const float frac = v - std::floor(v);
            if (std::abs(frac - 0.5f) > curveError) return uint8_t(v + 0.5f);
        }
        return ToByte(ShadowAlpha(ds));
    }

    // The face's colour where it shows (dFace < soft), before its coverage.
    Color FaceColor(Vec2 pf, float dFace, float fade) const {
        Color c = FillAt(pf);
        if (def.bevelWidth > 0) {
            float depth = -dFace - ow;
            float k = std::pow(1 - Clamp01(depth / def.bevelWidth), 1.6f);
            if (k > 0) {
                const float e = 0.5f;
                Vec2 n{sd(pf + Vec2{e, 0}) - sd(pf - Vec2{e, 0}), sd(pf + Vec2{0, e}) - sd(pf - Vec2{0, e})};
                float len = n.Length();
                if (len > 1e-6f) {
                    float lit = (n.x * light.x + n.y * light.y) / len;
                    if (lit > 0)
                        c = Lerp(c, Color{1, 1, 1, c.a}, def.bevelLight * k * lit);
                    else
                        c = Lerp(c, Color{0, 0, 0, c.a}, def.bevelShade * k * -lit);
                }
            }
        }
        if (def.gloss > 0 && fade != 0) {
            // A cap of light: the shape inset and nudged up, fading out towards the middle (where
            // the fade is 0 the cap changes nothing).
            c = Lerp(c, Color{1, 1, 1, c.a}, def.gloss * Cap(CapDistance(pf)) * fade);
        }
        return WithOutline(c, dFace);
    }

    // The whole texel, given the face's and the lip's distances (kFar: known to be outside).
    // `fade` is the gloss's fade, which depends on the row only.
    Px Texel(Vec2 pf, Vec2 pl, float dFace, float dLip, float fade) const {
        Color face;
        float faceCov = 0;
        if (dFace < soft) {
            face = FaceColor(pf, dFace, fade);
            faceCov = Clamp01(0.5f - dFace / soft);
            // Opaque over anything gives itself exactly: nothing under it needs evaluating.
            if (face.a * faceCov == 1) return {face.r, face.g, face.b, 1};
        }
        Px px;
        if (shadow) {
            float a = ShadowAlpha(ShadowDistance(pf, pl));
            px = {def.shadowColor.r, def.shadowColor.g, def.shadowColor.b, a};
        }
        if (lip > 0 && dLip < soft) {
            Color c = WithOutline(lipBase, dLip);
            float cov = Clamp01(0.5f - dLip / soft);
            px = Over({c.r, c.g, c.b, c.a * cov}, px);
        }
        if (dFace < soft) px = Over({face.r, face.g, face.b, face.a * faceCov}, px);
        return px;
    }

    // The colour of a texel deep in the face (see Row), with the gloss cap `cap` if it shows.
    Color CoreColor(Vec2 pf, float cap, float fade) const {
        Color c = FillAt(pf);
        if (def.gloss > 0 && fade != 0) c = Lerp(c, Color{1, 1, 1, c.a}, def.gloss * cap * fade);
        if (ow > 0) c = Lerp(def.outlineColor, c, 1.0f);
        return c;
    }

    static void Repeat(uint8_t* row, int from, int to) {
        for (int i = from + 1; i < to; ++i) std::memcpy(row + size_t(i) * 4, row + size_t(from) * 4, 4);
    }

    // A rounded rectangle's distance does not depend on x where x is on a straight side's span
    // (|x| within the corners' start) and the nearer side is the top or bottom: there every
    // distance a texel evaluates (face, lip, shadow, bevel and gloss samples) is that of the row,
    // and so is the texel. The half-width of that span in the row at y (negative: none).
    float FlatHalfSpan(float y) const {
        if (def.kind != ShapeKind::RoundedRect || def.fill == ShapeFill::RadialGradient) return -1;
        const float r = std::clamp(sd.radius, 0.0f, std::min(sd.hw, sd.hh));
        const float sideX = sd.hw - r, sideY = sd.hh - r;
        float span = kFar;
        auto sample = [&](float dx, float yy) {
            span = std::min(span, std::min(sideX, std::abs(yy) - sideY + sideX) - std::abs(dx));
        };
        const float yf = y - faceC.y, yl = y - lipC.y, e = 0.5f;
        sample(0, yf);
        if (def.bevelWidth > 0) {
            sample(e, yf);
            sample(0, yf + e);
            sample(0, yf - e);
        }
        if (def.gloss > 0) sample(0, yf - capOffset.y);
        if (lip > 0) sample(0, yl);
        if (shadow) {
            sample(def.shadowOffset.x, yf - def.shadowOffset.y);
            if (lip > 0) sample(def.shadowOffset.x, yl - def.shadowOffset.y);
        }
        return span - kSlack;
    }

    void Row(int j, uint8_t* row) const {
        const float y = (padT + h / 2) - (j + 0.5f);
        const float fade = def.gloss > 0 ? Smoothstep(-0.2f * hh, 0.7f * hh, y - faceC.y) : 0;
        const bool capShows = def.gloss > 0 && fade != 0;
        // Columns of the flat span: once its first texel is done the rest are copies of it.
        int flatFrom = W, flatTo = -1;
        if (const float x = FlatHalfSpan(y); x > 0) {
            const float centre = padL + hw - 0.5f;  // the column at p.x = 0
            flatFrom = std::max(0, int(std::ceil(centre - x)));
            flatTo = std::min(W - 1, int(std::floor(centre + x)));
        }
        // The fill changes along a row only when radial: elsewhere runs of core texels share a colour.
        const bool flatRows = def.fill != ShapeFill::RadialGradient;
        // Columns before which a field is known to be past a threshold, and the cap known there.
        int faceOutTo = 0, coreTo = 0, lipOutTo = 0, goneTo = 0, capTo = 0;
        float capKnown = 0;
        for (int i = 0; i < W; ++i) {
            if (i > flatFrom && i <= flatTo) {
                Repeat(row, flatFrom, flatTo + 1);
                i = flatTo;
                continue;
            }
            uint8_t* o = row + size_t(i) * 4;
            const Vec2 p{i + 0.5f - padL - hw, y};
            const Vec2 pf = p - faceC, pl = p - lipC;
            float dFace = kFar;
            bool faceOut = i < faceOutTo, inCore = i < coreTo, faceKnown = false;
            if (!faceOut && !inCore) {
                dFace = sd(pf);
                faceKnown = true;
                if (dFace >= soft) {
                    faceOut = true;
                    faceOutTo = i + 1 + Steps(sd.RoomAbove(pf, dFace, soft));
                } else if (-dFace - core >= kSlack) {
                    inCore = true;
                    coreTo = i + 1 + Steps(sd.RoomBelow(pf, dFace, -core));
                }
            }
            if (inCore) {
                // Fully covered, past the outline's ramp and the bevel: the fill, the gloss and the
                // outline colour's tint at full strength; an opaque colour hides the lip and shadow.
                float cap = capKnown;
                if (capShows && i >= capTo) {
                    const Vec2 q = pf - capOffset;
                    const float d = sd(q), dCap = d + 0.16f * glossM + ow;
                    cap = Cap(dCap);
                    if (dCap >= capHalf) {
                        capKnown = 0;
                        capTo = i + 1 + Steps(sd.RoomAbove(q, d, capHalf - capShift));
                    } else if (-dCap >= capHalf) {
                        capKnown = 1;
                        capTo = i + 1 + Steps(sd.RoomBelow(q, d, -capHalf - capShift));
                    }
                }
                Color c = CoreColor(pf, cap, fade);
                if (c.a == 1) {
                    Store(o, c.r, c.g, c.b, c.a);
                    const int end = std::min(W, capShows ? std::min(coreTo, capTo) : coreTo);
                    if (flatRows && end > i + 1) {
                        // The rest of the run has the colour of its first texel.
                        c = CoreColor(pf, capKnown, fade);
                        if (c.a == 1) {
                            Store(o + 4, c.r, c.g, c.b, c.a);
                            Repeat(row, i + 1, end);
                            i = end - 1;
                        }
                    }
                    continue;
                }
                if (!faceKnown) dFace = sd(pf);
            }
            float dLip = kFar;
            if (lip > 0 && i >= lipOutTo) {
                dLip = sd(pl);
                if (dLip >= soft) lipOutTo = i + 1 + Steps(sd.RoomAbove(pl, dLip, soft));
            }
            if (faceOut && dLip >= soft) {
                // Only the shadow reaches here; the texture starts clear.
                const int clearTo = std::min({W, faceOutTo, lip > 0 ? lipOutTo : W});
                if (!shadow) {
                    i = clearTo - 1;
                } else if (i < goneTo) {
                    Store(o, def.shadowColor.r, def.shadowColor.g, def.shadowColor.b, 0);
                    const int end = std::min(goneTo, clearTo);
                    Repeat(row, i, end);
                    i = end - 1;
                } else {
                    float room = 0, ds = ShadowDistance(pf, pl, room);
                    Store(o, def.shadowColor.r, def.shadowColor.g, def.shadowColor.b, 0);
                    if (ds >= shadowGone)
                        goneTo = i + 1 + Steps(room);
                    else
                        o[3] = ShadowByte(ds);
                }
                continue;
            }
            Px px = Texel(pf, pl, faceOut ? kFar : dFace, dLip, fade);
            Store(o, px.r, px.g, px.b, px.a);
        }
    }
};

}  // namespace

std::shared_ptr<Sprite> RasterizeShape(const ShapeDef& def, float pixelsPerUnit) {
    const Raster r(def);
    const int W = r.W, H = r.H;
    auto tex = std::make_shared<Texture>(W, H, Color::Clear());  // texels left alone stay clear
    uint8_t* out = tex->mutablePixels().data();
    // Rows are independent: shapes of more than a few thousand texels are shared out over the
    // pool's threads in bands of rows, which is most of what a scene's first frame waits for.
    const size_t texels = size_t(W) * H;
    const int bands = texels < kTexelsPerBand * 2 ? 1 : int(std::min<size_t>(H, texels / kTexelsPerBand));
    auto band = [&](int k) {
        for (int j = H * k / bands, to = H * (k + 1) / bands; j < to; ++j) r.Row(j, out + size_t(j) * W * 4);
    };
    WorkerPool::Shared().ParallelFor(bands, band);

    const float w = r.w, h = r.h, lip = r.lip, soft = r.soft, ow = r.ow;
    const int padL = r.padL, padT = r.padT, padR = W - int(w) - padL, padB = H - int(h) - padT;
    auto s = std::make_shared<Sprite>();
    s->name = def.name;
    s->texture = tex;
    s->rect = {0, 0, float(W), float(H)};
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->padding = {float(padL), float(padB), float(padR), float(padT)};
    // Slicing keeps corners, outline and bevel whole; the lip sits in the bottom border.
    float edge = std::max({r.sd.radius, ow + def.bevelWidth, ow}) + soft + 1;
    edge = std::min(edge, std::min(w, h) / 2);
    s->border = {padL + edge, padB + std::min(edge + lip, h / 2), padR + edge, padT + edge};
    tex->name = def.name;
    s->shape = std::make_shared<const ShapeDef>(def);
    return s;
}

ShapeDef ShapeDef::RoundedRect(float w, float h, float radius, Color c) {
    ShapeDef d;
    d.kind = ShapeKind::RoundedRect;
    d.width = w;
    d.height = h;
    d.cornerRadius = radius;
    d.color = d.color2 = c;
    return d;
}

ShapeDef ShapeDef::Circle(float diameter, Color c) {
    ShapeDef d;
    d.kind = ShapeKind::Circle;
    d.width = d.height = diameter;
    d.color = d.color2 = c;
    return d;
}

ShapeDef ShapeDef::Pill(float w, float h, Color c) { return RoundedRect(w, h, -1, c); }

}  // namespace eng
