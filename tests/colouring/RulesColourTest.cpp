// Colour matching, the stored colour text and the small colour formulas of the colouring screen.
#include <gtest/gtest.h>

#include <cmath>

#include "colouring/rules/CheckeredPattern.h"
#include "colouring/rules/ColorComparison.h"
#include "colouring/rules/ColorText.h"
#include "colouring/rules/ColourMath.h"
#include "colouring/rules/ColouringKeys.h"

using namespace colouring;

TEST(ColouringColorComparison, ReferenceDistances) {
    ColorComparison cc;
    // The first zero is compared with EXPECT_EQ, so equal red, green and blue must give exactly 0,
    // not merely a tiny remainder.
    EXPECT_EQ(cc.CompareTo({10, 200, 30, 255}, {10, 200, 30, 0}), 0.0);  // alpha ignored
    char buf[32];
    // Black to white is compared as text with three decimals, so any distance that rounds to
    // 100.000 passes and floating-point noise further down does not matter.
    std::snprintf(buf, sizeof buf, "%.3f", cc.CompareTo(Rgba32::Black(), Rgba32::White()));
    EXPECT_STREQ(buf, "100.000");
    // Published L*a*b* of the sRGB primaries (D65); the four-digit matrix shifts a* and b* by
    // a few hundredths.
    auto red = cc.ConvertToCieLAB({255, 0, 0, 255});
    EXPECT_NEAR(red[0], 53.24, 0.05);
    EXPECT_NEAR(red[1], 80.09, 0.05);
    EXPECT_NEAR(red[2], 67.20, 0.05);
    auto blue = cc.ConvertToCieLAB({0, 0, 255, 255});
    EXPECT_NEAR(blue[0], 32.30, 0.05);
    EXPECT_NEAR(blue[1], 79.19, 0.05);
    EXPECT_NEAR(blue[2], -107.86, 0.05);
    // Symmetric, and the distance is the L*a*b* Euclidean one.
    const double rb = cc.CompareTo({255, 0, 0, 255}, {0, 0, 255, 255});
    EXPECT_DOUBLE_EQ(rb, cc.CompareTo({0, 0, 255, 255}, {255, 0, 0, 255}));
    EXPECT_NEAR(rb,
                std::sqrt(std::pow(red[0] - blue[0], 2) + std::pow(red[1] - blue[1], 2) +
                          std::pow(red[2] - blue[2], 2)),
                1e-9);
    // Mid grey 119 sits at L* 50 (the sRGB gamma curve).
    EXPECT_NEAR(cc.ConvertToCieLAB({119, 119, 119, 255})[0], 50.0, 0.1);
}

TEST(ColouringColorText, FormatAndParse) {
    EXPECT_EQ(FormatColorText({0.25f, 0.5f, 1.0f, 1.0f}), "RGBA(0.250, 0.500, 1.000, 1.000)");
    // Values are rounded to three decimals, not cut: 0.0004 drops to 0.000 while 0.9996 rises to
    // 1.000. Stored text can therefore differ from the colour by up to 0.0005 per channel.
    EXPECT_EQ(FormatColorText({0.0f, 0.0004f, 0.9996f, 0.1234f}), "RGBA(0.000, 0.000, 1.000, 0.123)");
    auto c = ParseColorText("RGBA(0.250, 0.500, 1.000, 1.000)");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->r, 0.25f);
    EXPECT_FLOAT_EQ(c->g, 0.5f);
    EXPECT_FLOAT_EQ(c->b, 1.0f);
    EXPECT_FLOAT_EQ(c->a, 1.0f);
    // Round trip of an 8-bit colour keeps its bytes.
    const Rgba32 orange{240, 128, 16, 255};
    // One byte step is about 0.0039, well above the text's rounding error, so the bytes survive if
    // ToBytes rounds to nearest. Here 240 becomes 0.941, which times 255 is 239.955; truncation
    // would give 239.
    EXPECT_EQ(ToBytes(*ParseColorText(FormatColorText(ToFloat(orange)))), orange);
    for (const char* bad :
         {"RGBA(0.1, 0.2, 0.3)", "RGBA(0.1, x, 0.3, 1)", "", "RGBA(,,,)", "RGBA(0.1, 0.2, 0.3, 0.4, 0.5)"})
        EXPECT_FALSE(ParseColorText(bad)) << bad;
}

TEST(ColouringFormulas, DepthFarClipBrightnessKeys) {
    // The depth falls linearly from 4000 at scale 0 to 0 at scale 0.2357 and is held at 0 beyond.
    // Without that clamp, scale 1 would give about -12971.
    EXPECT_FLOAT_EQ(LabelDepth(0), 4000);
    EXPECT_FLOAT_EQ(LabelDepth(0.2357f), 0);
    EXPECT_FLOAT_EQ(LabelDepth(1.0f), 0);
    EXPECT_NEAR(LabelDepth(0.2357f / 2), 2000, 0.01);
    EXPECT_FLOAT_EQ(FarClipForSize(4), 110);
    EXPECT_FLOAT_EQ(FarClipForSize(12), 20);
    EXPECT_FLOAT_EQ(GetBrightnessValue({1, 1, 1, 1}), 1);
    EXPECT_NEAR(GetBrightnessValue({1, 0, 0, 1}), 0.299f, 1e-6);
    RgbaF half = ChangeColorBrightness({0.2f, 0.4f, 1.0f, 0.3f}, 0.5f);
    // A positive factor moves each channel that share of the way to 1: 0.2 + 0.8 * 0.5 = 0.6.
    // Alpha comes back as 1 whatever was passed in.
    EXPECT_NEAR(half.r, 0.6f, 1e-6);
    EXPECT_NEAR(half.g, 0.7f, 1e-6);
    EXPECT_FLOAT_EQ(half.a, 1);
    // A negative factor scales towards black instead: 0.5 * (1 - 0.5) = 0.25.
    EXPECT_NEAR(ChangeColorBrightness({0.5f, 0.5f, 0.5f, 1}, -0.5f).r, 0.25f, 1e-6);
    // Progress is stored and looked up under these exact strings, so a change to order, separator
    // or spelling would leave values saved earlier unreachable.
    EXPECT_EQ(RegionKey(7, 2, 40), "7-2-40");
    EXPECT_EQ(PercentageKey(7), "Image_Percentage7");
    EXPECT_EQ(SelectedModeKey(7), "7_SeletedMode");
    EXPECT_EQ(CustomColorKey(5, 2), "5_2_Color");
}

TEST(ColouringCheckeredPattern, FourPixelSquaresLightFirst) {
    auto px = CheckeredPatternPixels();
    ASSERT_EQ(px.size(), 32u * 32u * 4u);
    // Reads the first of a pixel's four bytes; rows are 32 pixels long.
    auto at = [&](int x, int y) { return px[(size_t(y) * 32 + size_t(x)) * 4]; };
    EXPECT_EQ(at(0, 0), 250);
    EXPECT_EQ(at(3, 3), 250);
    EXPECT_EQ(at(4, 0), 50);
    EXPECT_EQ(at(0, 4), 50);
    EXPECT_EQ(at(4, 4), 250);
    EXPECT_EQ(at(31, 31), 250);
    EXPECT_EQ(px[3], 250);  // alpha equals the grey level
    EXPECT_EQ(px[(4 * 1) * 4 + 3], 50);
}
