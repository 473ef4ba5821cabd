// sRGB -> XYZ (D65) -> L*a*b*, then the Euclidean distance.
#include "colouring/rules/ColorComparison.h"

#include <algorithm>
#include <cmath>

namespace colouring {

Rgba32 ToBytes(RgbaF c) {
    // Clamping comes first so the rounded value fits a byte and the cast cannot wrap; 0.5 gives
    // 127.5 and rounds to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

namespace {
// The gamma is the single-precision 2.4, widened: the colours of shipped palettes were matched
// with that value.
constexpr double kGamma = static_cast<double>(2.4f);

double Linear(uint8_t channel) {
    double v = channel / 255.0;
    // Dark channels take the straight part of the curve: 10 is 0.0392 and is divided by 12.92,
    // while 11 is 0.0431 and goes through the power.
    v = v > 0.04045 ? std::pow((v + 0.055) / 1.055, kGamma) : v / 12.92;
    return v * 100.0;
}

// The straight line replaces the cube root near 0. At t = 0 it gives 16 / 116, which makes L
// exactly the 0 expected for black, up to rounding.
double F(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }
}  // namespace

ColorComparison::Triple ColorComparison::StandardToXYZ(Rgba32 c) const {
    const double R = Linear(c.r), G = Linear(c.g), B = Linear(c.b);
    return {0.4124 * R + 0.3576 * G + 0.1805 * B, 0.2126 * R + 0.7152 * G + 0.0722 * B,
            0.0193 * R + 0.1192 * G + 0.9505 * B};
}

ColorComparison::Triple ColorComparison::XYZtoLAB(double X, double Y, double Z) const {
    // Dividing by the D65 white point brings white to ratios near 1, so its L is near 100 and its
    // a and b near 0.
    const double fx = F(X / 95.047), fy = F(Y / 100.0), fz = F(Z / 108.883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

ColorComparison::Triple ColorComparison::ConvertToCieLAB(Rgba32 c) const {
    const Triple xyz = StandardToXYZ(c);
    return XYZtoLAB(xyz[0], xyz[1], xyz[2]);
}

double ColorComparison::CompareTo(Rgba32 c1, Rgba32 c2) const {
    const Triple a = ConvertToCieLAB(c1), b = ConvertToCieLAB(c2);
    const double dl = a[0] - b[0], da = a[1] - b[1], db = a[2] - b[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

}  // namespace colouring
