// Pin numbering from pixel buffers, with the checks that turn a bad picture into a clear message.
#include "pinstool/rules/PinExtraction.h"

#include <cstddef>
#include <cstdint>

namespace pinstool {
namespace {

// The error texts start with this, so a message such as Picture "Images/7" was not found. names
// the resource that was looked for.
std::string Named(int imageNumber) { return "Picture \"" + PictureResourcePath(imageNumber) + "\""; }

// Checks the shape of a buffer holding 4 values per pixel.
std::string ShapeError(int imageNumber, int width, int height, std::size_t values) {
    // This test comes before the 64-bit product below, because a negative side cast to an unsigned
    // type would turn into a huge count.
    if (width <= 0 || height <= 0) {
        return Named(imageNumber) + " is empty (" + std::to_string(width) + " x " + std::to_string(height) +
               " pixels).";
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        return Named(imageNumber) + " is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels; the pins tool takes pictures of at most " + std::to_string(kMaxPictureSide) +
               " pixels a side.";
    }
    // For 3 x 2 pixels this is 24 values. After the two checks above it is at most 256 x 256 x 4 =
    // 262144.
    const auto expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4u;
    if (expected != values) {
        return Named(imageNumber) + " has " + std::to_string(values) + " colour values where " +
               std::to_string(width) + " x " + std::to_string(height) + " pixels need " +
               std::to_string(expected) + ".";
    }
    return {};
}

// Index of the first value of pixel (x, y), y counted from the bottom.
std::size_t PixelIndex(int x, int y, int width, int height, RowOrder rows) {
    // In a picture 4 pixels high stored top row first, y = 0 reads row 3, the last one in the
    // buffer.
    const int row = rows == RowOrder::BottomFirst ? y : height - 1 - y;
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
           4u;
}

// Shared by both ExtractPins overloads; toColour gets a pointer to the 4 values of one pixel. A
// fully opaque 2 x 2 picture numbers (0,0), (0,1), (1,0), (1,1) as 0, 1, 2, 3.
template <class Picture, class ToColour>
PinsResult Extract(int imageNumber, const Picture* picture, ToColour toColour) {
    PinsResult result;
    if (picture == nullptr) {
        result.error = Named(imageNumber) + " was not found.";
        return result;
    }
    // The loop indexes rgba without a bounds check, so the buffer's size has to be confirmed here
    // first.
    result.error = ShapeError(imageNumber, picture->width, picture->height, picture->rgba.size());
    if (!result.error.empty()) return result;

    int pinName = 0;
    for (int x = 0; x < picture->width; ++x) {
        for (int y = 0; y < picture->height; ++y) {
            const std::size_t i = PixelIndex(x, y, picture->width, picture->height, picture->rows);
            const colour c = toColour(&picture->rgba[i]);
            // A transparent pixel uses up no number, so a pin's number stays equal to its index in
            // result.pins. PinLevelBuilder looks pins up by that index.
            if (c.a == 0) continue;
            // The test runs before the pin is added: exactly 4096 opaque pixels pass and the next
            // one fails. The list is emptied so that an error does not come with half a picture.
            if (pinName == kMaxPins) {
                result.pins.clear();
                result.error = Named(imageNumber) + " has more than " + std::to_string(kMaxPins) +
                               " opaque pixels; the pins tool makes at most " + std::to_string(kMaxPins) +
                               " pins.";
                return result;
            }
            result.pins.push_back(Pin{pinName++, x, y, c});
        }
    }
    if (result.pins.empty()) {
        result.error = Named(imageNumber) + " has no opaque pixel, so it makes no pins.";
    }
    return result;
}

}  // namespace

std::string PictureResourcePath(int imageNumber) { return "Images/" + std::to_string(imageNumber); }

PinsResult ExtractPins(int imageNumber, const Rgba8Picture* picture) {
    // A byte read back as byte / 255 and converted again is the same byte, so bytes pass as they are.
    return Extract(imageNumber, picture, [](const std::uint8_t* p) {
        return colour{p[0], p[1], p[2], p[3]};
    });
}

PinsResult ExtractPins(int imageNumber, const RgbaFloatPicture* picture) {
    // Alpha is tested after rounding to a byte: 0.001 gives 0.255, so 0 and no pin, while 0.002
    // gives 0.51, so 1 and a pin.
    return Extract(imageNumber, picture,
                   [](const float* p) { return ColourFromFloats(p[0], p[1], p[2], p[3]); });
}

}  // namespace pinstool
