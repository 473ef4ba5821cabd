// Pins from pictures: column by column, bottom-up, whatever the row order; bad pictures get clear errors.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PinTestPictures.h"
#include "pinstool/rules/PinExtraction.h"

using namespace pinstool;
using pinstool::testing::MakePicture;
using pinstool::testing::WhereColour;

namespace {

// Keeps only (x, y), in result order, so one comparison checks both which pixels became pins and
// the order they came in.
std::vector<std::pair<int, int>> Cells(const std::vector<Pin>& pins) {
    std::vector<std::pair<int, int>> cells;
    for (const Pin& p : pins) cells.emplace_back(p.x, p.y);
    return cells;
}

// The parameter is the row order of the buffer. MakePicture lays out the same (x, y) colours
// either way, so one set of expectations must hold for both; code that ignored the order would
// read mirrored rows in one of them.
class PinRules_Numbering : public ::testing::TestWithParam<RowOrder> {};

TEST_P(PinRules_Numbering, ThreeByTwoOpaqueCountsColumnsBottomUp) {
    const Rgba8Picture picture = MakePicture(3, 2, GetParam(), WhereColour);
    const PinsResult result = ExtractPins(1, &picture);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.pins.size(), 6u);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    EXPECT_EQ(Cells(result.pins), expected);  // pin 1 is pixel (0, 1), pin 2 is pixel (1, 0)
    for (std::size_t i = 0; i < result.pins.size(); ++i) {
        const Pin& pin = result.pins[i];
        EXPECT_EQ(pin.number, static_cast<int>(i));
        EXPECT_EQ(pin.Name(), std::to_string(i));
        // Catches a right position paired with the wrong buffer row: pin 1 at (0, 1) must carry g
        // = 11, while the other pixel of that column has g = 1.
        EXPECT_EQ(pin.tint, WhereColour(pin.x, pin.y)) << "pin " << i << " has another pixel's colour";
    }
    // Pin 5 sits at (2, 1), so the two values fit 0.2 per pixel: 2 * 0.2 across and 1 * 0.2 up.
    EXPECT_FLOAT_EQ(result.pins[5].OffsetX(), 0.4f);
    EXPECT_FLOAT_EQ(result.pins[5].OffsetY(), 0.2f);
}

TEST_P(PinRules_Numbering, TransparentPixelsAreSkippedAndNumbersStayConsecutive) {
    // (1, 0) clear and (2, 1) with the faintest visible alpha.
    const Rgba8Picture picture = MakePicture(3, 2, GetParam(), [](int x, int y) {
        colour c = WhereColour(x, y);
        if (x == 1 && y == 0) c.a = 0;
        if (x == 2 && y == 1) c.a = 1;
        return c;
    });
    const PinsResult result = ExtractPins(1, &picture);
    ASSERT_TRUE(result.ok()) << result.error;
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}};
    EXPECT_EQ(Cells(result.pins), expected);
    // (1, 1) would be number 3 on a fully opaque picture; the clear pixel below it uses up no
    // number.
    EXPECT_EQ(result.pins[2].number, 2);
    EXPECT_EQ(result.pins[4].tint.a, 1);
}

INSTANTIATE_TEST_SUITE_P(BothRowOrders, PinRules_Numbering,
                         ::testing::Values(RowOrder::TopFirst, RowOrder::BottomFirst), [](const auto& info) {
                             return info.param == RowOrder::TopFirst ? "TopFirst" : "BottomFirst";
                         });

TEST(PinRules_FloatPicture, AlphaThousandthsRoundToTheByteThatDecides) {
    // One column: bottom pixel alpha 0.001 (byte 0, no pin), top pixel alpha 0.003 (byte 1, a pin).
    const RgbaFloatPicture picture{1,
                                   2,
                                   RowOrder::TopFirst,
                                   {0.2f, 0.4f, 0.6f, 0.003f,    //
                                    1.0f, 1.0f, 1.0f, 0.001f}};  //
    // 0.003 * 255 = 0.765 rounds to 1 and 0.001 * 255 = 0.255 rounds to 0. Cutting off the
    // fraction would give 0 for both and leave no pin.
    const PinsResult result = ExtractPins(1, &picture);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.pins.size(), 1u);
    EXPECT_EQ(result.pins[0].number, 0);
    EXPECT_EQ(result.pins[0].y, 1);
    EXPECT_EQ(result.pins[0].tint, (colour{51, 102, 153, 1}));
}

struct BadPicture {
    const char* what;
    bool missing;
    Rgba8Picture picture;
    const char* saying;
};

TEST(PinRules_Picture, UnusablePicturesAreRefusedWithAReason) {
    // The colour channels are non-zero on purpose, so alpha alone must make these pixels
    // invisible.
    const Rgba8Picture clear = MakePicture(2, 2, RowOrder::TopFirst, [](int, int) {
        return colour{9, 9, 9, 0};
    });
    // 3 x 2 needs 24 bytes and gets 20, 1 x 1 needs 4 and gets 8: the length must match exactly.
    // An empty buffer does match 0 x 0, so only a check of the sides can refuse that case.
    const BadPicture cases[] = {
        {"missing", true, {}, "was not found"},
        {"no pixels", false, {0, 0, RowOrder::TopFirst, {}}, "is empty"},
        {"negative width", false, {-3, 2, RowOrder::TopFirst, {}}, "is empty"},
        {"short buffer",
         false,
         {3, 2, RowOrder::TopFirst, std::vector<std::uint8_t>(20, 255)},
         "colour values"},
        {"long buffer",
         false,
         {1, 1, RowOrder::TopFirst, std::vector<std::uint8_t>(8, 255)},
         "colour values"},
        {"fully transparent", false, clear, "no opaque pixel"},
    };
    for (const BadPicture& c : cases) {
        const PinsResult result = ExtractPins(7, c.missing ? nullptr : &c.picture);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_TRUE(result.pins.empty()) << c.what;
        EXPECT_NE(result.error.find("\"Images/7\""), std::string::npos) << c.what << ": " << result.error;
        EXPECT_NE(result.error.find(c.saying), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(PinRules_Picture, FloatPictureIsCheckedLikeABytePicture) {
    // The cast gives the null pointer a picture type; a bare nullptr would not tell byte and float
    // pictures apart.
    EXPECT_NE(ExtractPins(2, static_cast<const RgbaFloatPicture*>(nullptr)).error.find("was not found"),
              std::string::npos);
    // Two pixels need 8 floats, so 7 is one channel short.
    const RgbaFloatPicture odd{2, 1, RowOrder::TopFirst, std::vector<float>(7, 1.0f)};
    EXPECT_NE(ExtractPins(2, &odd).error.find("colour values"), std::string::npos);
}

}  // namespace
