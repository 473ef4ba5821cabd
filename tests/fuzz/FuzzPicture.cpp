// Fuzz target: the picture loader (PNG only, size-checked before decoding) and the pins made from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/render/Texture.h"
#include "engine/media/resources/PngPicture.h"
#include "pinstool/rules/PinExtraction.h"

// Decodes arbitrary bytes as a PNG under a side limit and, if a texture results, extracts pins
// from its pixels. Traps guard the promises between the two steps: a reason with a refusal, sides
// within the limit, and a bounded pin count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto texture = eng::DecodePng(bytes, pinstool::kMaxPictureSide, &error);
    if (!texture) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // Both sides must lie in 1 to kMaxPictureSide before the pixels are handed on as a picture.
    if (texture->width() <= 0 || texture->height() <= 0 || texture->width() > pinstool::kMaxPictureSide ||
        texture->height() > pinstool::kMaxPictureSide)
        __builtin_trap();
    const pinstool::Rgba8Picture picture{texture->width(), texture->height(), pinstool::RowOrder::TopFirst,
                                         texture->pixels()};
    const pinstool::PinsResult pins = pinstool::ExtractPins(1, &picture);
    if (pins.pins.size() > static_cast<std::size_t>(pinstool::kMaxPins)) __builtin_trap();
    return 0;
}
