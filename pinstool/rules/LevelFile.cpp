// Writes and reads a picture's level file, turning every file fault into a sentence for the author.
#include "pinstool/rules/LevelFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "pinstool/rules/AtomicFile.h"
#include "pinstool/rules/LevelJson.h"
#include "pinstool/rules/PictureNumber.h"

namespace pinstool {

namespace fs = std::filesystem;

// Maps a picture number to a file path and moves a level between memory and that file. Writing and
// reading both start at LevelFilePath, whose empty result means stop, with the error already set.
// Writing then serialises the level, makes the folder and replaces the file; reading checks what
// kind of file is there, loads it whole and hands the text to ParseLevelJson.
fs::path LevelFilePath(const fs::path& dataFolder, int imageNumber, std::string& error) {
    if (dataFolder.empty()) {
        error = "No data folder is set, so the level file has no place.";
        return {};
    }
    const std::string name = LevelFileName(imageNumber);
    if (name.empty()) {
        error = std::to_string(imageNumber) + " is not a picture number; it must be 0 or more.";
        return {};
    }
    return dataFolder / name;
}

LevelFileWrite WriteLevelFile(const fs::path& dataFolder, int imageNumber, const Level& level) {
    LevelFileWrite result;
    const fs::path path = LevelFilePath(dataFolder, imageNumber, result.error);
    if (path.empty()) return result;
    result.path = path.string();
    result.text = LevelToJson(level);

    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing, and a folder that
    // already exists is not an error.
    fs::create_directories(dataFolder, ec);
    if (ec) {
        result.error = "Could not create the data folder " + dataFolder.string() + ": " + ec.message() + ".";
        return result;
    }
    result.error = WriteFileAtomically(path, result.text);
    return result;
}

LevelFileRead ReadLevelFile(const fs::path& dataFolder, int imageNumber) {
    LevelFileRead result;
    const fs::path path = LevelFilePath(dataFolder, imageNumber, result.error);
    if (path.empty()) return result;
    result.path = path.string();

    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, because a missing file may set ec as well and would then get the vaguer
    // message below.
    if (status.type() == fs::file_type::not_found) {
        result.error =
            "There is no level file for picture " + std::to_string(imageNumber) + " (" + result.path + ").";
        return result;
    }
    // status follows symbolic links, so a link to a regular file passes while a folder is refused
    // here.
    if (ec || status.type() != fs::file_type::regular) {
        result.error = "The level file " + result.path + " is not a readable file.";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "Could not open the level file " + result.path + ".";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();  // an empty file reads as "", which the parser then refuses
    ParsedLevel parsed = ParseLevelJson(text.str());
    if (!parsed.ok()) {
        result.error = "The level file " + result.path + " is broken. " + parsed.error;
        return result;
    }
    result.level = std::move(parsed.level);
    return result;
}

}  // namespace pinstool
