// The nut puzzle's 275 level pictures, drawn by code: motifs built from simple shapes, sampled
// into pixels, then outlined and shaded like hand-made pixel art. Deterministic: no clock, no
// platform random, the same bytes on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nutpics {

inline constexpr int kPictureCount = 275;

struct Picture {
    int number = 0;    // saved as "<number>.png", loaded as "Spindar Levels/" + number
    std::string name;  // what it shows, for people
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, top row first, as PNG stores them
};

Picture MakePicture(int number);
std::vector<Picture> AllPictures();

}  // namespace nutpics
