// The pins tool's own pictures, drawn as text grids: one character per pixel, '.' is transparent.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pinpics {

struct Picture {
    int number = 0;    // the picture number: saved as <number>.png, loaded as "Images/" + number
    std::string name;  // what it shows, for people
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, top row first, as PNG stores them
};

// Every picture in number order. Same output on every run and machine: no randomness, no clock.
std::vector<Picture> AllPictures();

}  // namespace pinpics
