// The app's launcher icon, drawn from shapes at any size: a bevelled golden screw head with its
// cross slot on the screw puzzle's indigo-to-violet gradient.
#pragma once
#include <cstdint>
#include <vector>

namespace appicon {

enum class Shape {
    kSquare,  // rounded square (ic_launcher, the store's 512 px icon)
    kRound,   // circle (ic_launcher_round)
};

// RGBA, top row first, size x size pixels; transparent outside the shape.
std::vector<std::uint8_t> DrawIcon(int size, Shape shape);

// The launcher sizes of Android's density folders: mipmap-mdpi 48 ... mipmap-xxxhdpi 192.
struct Density {
    const char* folder;
    int size;
};
inline constexpr Density kDensities[] = {{"mipmap-mdpi", 48},
                                         {"mipmap-hdpi", 72},
                                         {"mipmap-xhdpi", 96},
                                         {"mipmap-xxhdpi", 144},
                                         {"mipmap-xxxhdpi", 192}};

}  // namespace appicon
