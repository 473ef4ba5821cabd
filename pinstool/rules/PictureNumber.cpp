// Checks and spells picture numbers for file names.
#include "pinstool/rules/PictureNumber.h"

#include <charconv>

namespace pinstool {

// Decides which integers count as picture numbers, reads them from text and spells them as file
// names, with an empty name for a negative number.
bool IsPictureNumber(int imageNumber) { return imageNumber >= 0; }

std::optional<int> ParsePictureNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Needed because from_chars would accept a leading minus. Leading zeros pass: "007" gives 7.
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
    }
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec != std::errc() || ptr != end) return std::nullopt;  // too large for int
    return number;
}

std::string LevelFileName(int imageNumber) {
    return IsPictureNumber(imageNumber) ? std::to_string(imageNumber) : std::string();
}

}  // namespace pinstool
