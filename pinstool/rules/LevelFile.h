// The level file of a picture in the persistent data folder: named by the picture number, no extension.
#pragma once
#include "frame/rules/Outcome.h"
#include <filesystem>
#include <string>

#include "pinstool/rules/PinLevel.h"

namespace pinstool {

// error "" when written.
struct LevelFileWrite : frame::Outcome {
    std::string path;  // the file written (or meant), for the log
    std::string text;  // the JSON written, for the log
};

// error "" when read; else it says whether the file was missing or what was wrong in it.
struct LevelFileRead : frame::Outcome {
    Level level;
    std::string path;  // the file read (or looked for), for the log
};

// dataFolder / number; "" (with `error` set) when the number is not a picture number or no folder is given.
std::filesystem::path LevelFilePath(const std::filesystem::path& dataFolder, int imageNumber,
                                    std::string& error);

// Replaces an earlier file of the same picture whole; creates the data folder if it is missing.
LevelFileWrite WriteLevelFile(const std::filesystem::path& dataFolder, int imageNumber, const Level& level);

LevelFileRead ReadLevelFile(const std::filesystem::path& dataFolder, int imageNumber);

}  // namespace pinstool
