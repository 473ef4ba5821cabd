// The launcher icons the build drew: every density at its size, the shape's outside clear, the
// golden head in the middle and the indigo-to-violet ground around it.
#include <gtest/gtest.h>

#include <fstream>

#include "AppIcon.h"
#include "PngRgba.h"

namespace {

struct Px {
    int r, g, b, a;
};

Px At(const pinpics::DecodedPng& p, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

pinpics::DecodedPng Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return pinpics::DecodePng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace

TEST(LauncherIcons, EveryDensityHoldsBothShapesAtItsSize) {
    for (const auto& d : appicon::kDensities) {
        for (const char* name : {"ic_launcher", "ic_launcher_round"}) {
            const std::string path = std::string(ANDROID_RES) + "/" + d.folder + "/" + name + ".png";
            pinpics::DecodedPng p = Load(path);
            ASSERT_EQ(p.error, "") << path;
            EXPECT_EQ(p.width, d.size) << path;
            EXPECT_EQ(p.height, d.size) << path;
            EXPECT_EQ(At(p, 0, 0).a, 0) << path << ": the corner is outside the shape";
            const Px centre = At(p, d.size / 2 + d.size / 6, d.size / 2 - d.size / 6);
            EXPECT_EQ(centre.a, 255) << path;
            EXPECT_GT(centre.r, 200) << path << ": the head is golden";
            EXPECT_LT(centre.b, 120) << path;
        }
    }
}

TEST(LauncherIcons, GroundDarkensUpwardAndTheRoundShapeIsRound) {
    const int n = 192;
    std::vector<std::uint8_t> square = appicon::DrawIcon(n, appicon::Shape::kSquare);
    std::vector<std::uint8_t> round = appicon::DrawIcon(n, appicon::Shape::kRound);
    auto px = [&](const std::vector<std::uint8_t>& img, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * n + x) * 4;
        return Px{img[i], img[i + 1], img[i + 2], img[i + 3]};
    };
    const Px top = px(square, n / 2, 3), bottom = px(square, n / 2, n - 4);
    EXPECT_EQ(top.a, 255);
    EXPECT_LT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
    EXPECT_GT(bottom.b, bottom.r);  // violet, not grey
    // Near a corner: inside the rounded square, outside the circle.
    EXPECT_EQ(px(square, n / 8, n / 8).a, 255);
    EXPECT_EQ(px(round, n / 8, n / 8).a, 0);
    // Edges are smoothed: some pixel on the circle's rim is partly covered.
    bool partial = false;
    for (int x = 0; x < n / 2; ++x)
        partial |= px(round, x, n / 2 - n / 5).a > 0 && px(round, x, n / 2 - n / 5).a < 255;
    EXPECT_TRUE(partial);
}
