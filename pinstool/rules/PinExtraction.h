// Turns a picture's opaque pixels into numbered pins: column by column, each column bottom-up.
#pragma once
#include "frame/rules/Outcome.h"
#include <string>
#include <vector>

#include "pinstool/rules/PinColour.h"
#include "pinstool/rules/PinPicture.h"

namespace pinstool {

// World units between neighbouring pins; pin (x, y) sits at the component's position + spacing * (x, y).
constexpr float kPinSpacing = 0.2f;

// What the tool takes: pins are scene objects each, and a level is drawn by hand pin by pin, so a
// picture past these limits is refused with a message instead of stalling the tool for minutes.
constexpr int kMaxPictureSide = 256;  // pixels, checked from the file's header before decoding
constexpr int kMaxPins = 4096;        // opaque pixels (a fully opaque 64 x 64 picture)

struct Pin {
    int number = 0;  // creation order from 0; also the pin's child index and, in decimal, its name
    int x = 0;       // pixel column, 0 = left
    int y = 0;       // pixel row, 0 = bottom
    colour tint;     // the pixel's colour; a line takes the tint of its second pin

    std::string Name() const { return std::to_string(number); }
    float OffsetX() const { return kPinSpacing * static_cast<float>(x); }
    float OffsetY() const { return kPinSpacing * static_cast<float>(y); }
};

// error "" when the picture was usable.
struct PinsResult : frame::Outcome {
    std::vector<Pin> pins;
};

// The resource a picture number names: "Images/" + number.
std::string PictureResourcePath(int imageNumber);

// A pixel makes a pin when its alpha byte is above 0. `picture` null means the resource was not
// found; the picture number only goes into the error texts.
PinsResult ExtractPins(int imageNumber, const Rgba8Picture* picture);
PinsResult ExtractPins(int imageNumber, const RgbaFloatPicture* picture);

}  // namespace pinstool
