// How different two colours look: the CIE 1976 L*a*b* distance (delta E), used to merge colours of
// a drawing that look alike into one palette entry.
#pragma once
#include <array>

#include "colouring/rules/Rgba32.h"

namespace colouring {

class ColorComparison {
public:
    using Triple = std::array<double, 3>;
    // Delta E of two colours; alpha is ignored. Black against white is 100.000.
    double CompareTo(Rgba32 c1, Rgba32 c2) const;
    Triple ConvertToCieLAB(Rgba32 c) const;
    // Linearised sRGB (0..100 per channel) to CIE XYZ under D65.
    Triple StandardToXYZ(Rgba32 c) const;
    Triple XYZtoLAB(double X, double Y, double Z) const;
};

}  // namespace colouring
