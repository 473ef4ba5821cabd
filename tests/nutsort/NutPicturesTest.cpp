// The shipped level pictures: the committed files are exactly what the generator draws, every
// picture is a valid level (colours, sizes, a large enough main colour) and its set-up board can
// be won by the move rule.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "NutPictures.h"
#include "PngRgba.h"
#include "nutsort/rules/NutBoard.h"
#include "nutsort/rules/Solver.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string PathOf(int number) {
    return std::string(NUTSORT_PICTURES_DIR) + "/" + std::to_string(number) + ".png";
}

// As the game reads a picture: bottom row first, channels in 0..1.
nutsort::Picture AsLevel(const pinpics::DecodedPng& png) {
    nutsort::Picture p;
    p.width = png.width;
    p.height = png.height;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const size_t i = static_cast<size_t>(((png.height - 1 - y) * png.width + x) * 4);
            p.pixels.push_back({png.rgba[i] / 255.0f, png.rgba[i + 1] / 255.0f, png.rgba[i + 2] / 255.0f,
                                png.rgba[i + 3] / 255.0f});
        }
    return p;
}

}  // namespace

TEST(NutPictures, CommittedFilesMatchTheGenerator) {
    for (const nutpics::Picture& p : nutpics::AllPictures()) {
        const auto file = ReadFile(PathOf(p.number));
        ASSERT_FALSE(file.empty()) << "missing " << PathOf(p.number) << ": run nutpics on the folder";
        EXPECT_EQ(file, pinpics::EncodePng(p.width, p.height, p.rgba))
            << p.number << " differs from the generator: run nutpics on the folder";
    }
}

TEST(NutPictures, EveryPictureIsAValidWinnableLevel) {
    int withMarkers = 0;
    int previousArea = 0;
    for (int number = 0; number < nutpics::kPictureCount; ++number) {
        SCOPED_TRACE("picture " + std::to_string(number));
        const pinpics::DecodedPng png = pinpics::DecodePng(ReadFile(PathOf(number)));
        ASSERT_EQ(png.error, "");
        EXPECT_GE(png.width, 4);
        EXPECT_LE(png.width, 20);
        EXPECT_GE(png.height, 4);
        EXPECT_LE(png.height, 24);
        const nutsort::NutBoard built = nutsort::NutBoard::texutreReading(AsLevel(png));
        int colours = 0, most = 0;
        for (int count : built.colorCountList) {
            colours += count > 0;
            most = std::max(most, count);
        }
        EXPECT_GE(colours, 2);
        EXPECT_LE(colours, 12);
        EXPECT_GE(most, 2);
        if (!built.multiNuts.empty()) {
            ++withMarkers;
            EXPECT_GE(number, 7) << "markers start at level 7";
        }
        // Pictures grow with the level (a small dip between motifs of different shapes is fine).
        const int area = png.width * png.height;
        EXPECT_GE(area * 2, previousArea);
        previousArea = std::max(previousArea, area);
        for (unsigned long long seed : {1ull, 2ull, 3ull}) {
            nutsort::NutBoard b = built;
            nutsort::SplitMix standard(seed), full(seed * 7919);
            b.Shuffle(number, standard, full);
            const nutsort::Solution s = nutsort::Solve(b);
            EXPECT_TRUE(s.solved) << "seed " << seed;
            // Without markers (or before level 7) the standard shuffle needs no multi nut.
            if (!nutsort::UsesFullShuffle(number, !b.multiNuts.empty())) { EXPECT_EQ(s.unlocks, 0); }
        }
    }
    EXPECT_GT(withMarkers, 40);
}
