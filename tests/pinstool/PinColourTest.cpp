// Float channels to bytes: clamping, and halves rounding to the even byte.
#include <gtest/gtest.h>

#include <cmath>

#include "pinstool/rules/PinColour.h"

using pinstool::ChannelToByte;

namespace {

struct ChannelCase {
    float unit;
    int byte;
};

TEST(PinRules_Colour, ChannelRoundsToNearestWithHalvesToEven) {
    const ChannelCase cases[] = {
        {0.001f, 0},          // 0.255 -> 0: no pin for such a pixel
        {0.003f, 1},          // 0.765 -> 1: makes a pin
        {0.5f, 128},          // 127.5 exactly -> 128 (even)
        {0.1f, 26},           // 25.5 exactly in float -> 26 (even)
        {0x1.414142p-7f, 2},  // 2.5 exactly in float -> 2 (even), where rounding away from 0 gives 3
        {0x1.010102p-9f, 0},  // 0.5 exactly -> 0
        {0x1.818182p-8f, 2},  // 1.5 exactly -> 2
        {0.998f, 254},        // 254.49 -> 254
        {0.0f, 0},           {1.0f, 255},
    };
    for (const auto& c : cases) { EXPECT_EQ(ChannelToByte(c.unit), c.byte) << "unit " << c.unit; }
}

TEST(PinRules_Colour, ChannelOutsideUnitRangeIsClamped) {
    EXPECT_EQ(ChannelToByte(-0.4f), 0);
    EXPECT_EQ(ChannelToByte(1.7f), 255);
    EXPECT_EQ(ChannelToByte(INFINITY), 255);
    EXPECT_EQ(ChannelToByte(-INFINITY), 0);
    EXPECT_EQ(ChannelToByte(NAN), 0);
}

// Byte pictures skip the float step; that is only sound if byte / 255 comes back as the same byte.
TEST(PinRules_Colour, EveryByteSurvivesTheFloatRoundTrip) {
    for (int b = 0; b <= 255; ++b) { EXPECT_EQ(ChannelToByte(static_cast<float>(b) / 255.0f), b); }
}

TEST(PinRules_Colour, ColourConvertsEachChannelInOrder) {
    EXPECT_EQ(pinstool::ColourFromFloats(1.0f, 0.5f, 0.0f, 0.003f), (pinstool::colour{255, 128, 0, 1}));
}

}  // namespace
