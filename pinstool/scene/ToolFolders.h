// Where the pins tool reads its pictures and writes its level files.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "pinstool/rules/PinExtraction.h"

namespace pinstool {

// The app's persistent data folder (the resources' persistent data path: --data-dir when given).
std::filesystem::path DataFolder();

// A picture's pins with its size, so the board can centre the whole picture, clear pixels too.
struct PicturePins {
    PinsResult result;
    int width = 0;
    int height = 0;
};

// Reads "Images/" + number (a PNG) from the resources' asset root; a missing or unreadable
// picture comes back as a sentence in result.error.
PicturePins LoadPicturePins(int imageNumber);

// Picture numbers that have a picture file, ascending.
std::vector<int> AvailablePictures();

}  // namespace pinstool
