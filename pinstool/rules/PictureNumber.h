// Picture numbers as file names: only a non-negative integer, so a name can never leave the data folder.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pinstool {

bool IsPictureNumber(int imageNumber);  // 0 and above

// Digits only ("7", "007"), no sign, no spaces, within int; anything else is not a picture number.
std::optional<int> ParsePictureNumber(std::string_view text);

// The level file's name: the number in decimal, no extension; "" for a number that is not a picture number.
std::string LevelFileName(int imageNumber);

}  // namespace pinstool
