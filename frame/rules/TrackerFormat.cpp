// Locale-free number formatting for analytics texts (std::to_chars never reads the locale).
#include "frame/rules/TrackerFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace frame {

namespace {
// At least two digits, the sign in front: 5 -> "05", -5 -> "-05".
std::string TwoDigits(int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}
}  // namespace

std::string FormatPlayTime(float totalSeconds) {
    double s = std::isfinite(totalSeconds) ? std::trunc(static_cast<double>(totalSeconds)) : 0.0;
    // Clamp far beyond any play session so the conversion stays defined.
    s = std::fmax(-9.0e15, std::fmin(9.0e15, s));
    auto whole = static_cast<int64_t>(s);
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

std::string FormatF2(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    if (r.ec != std::errc()) return "0.00";
    return std::string(buf, r.ptr);
}

// Appended piece by piece: GCC 12 at -O3 falsely reports overlapping copies in "literal" + std::string.
std::string FormatVectorF2(float x, float y, float z) {
    std::string s = "(";
    s += FormatF2(x);
    s += ", ";
    s += FormatF2(y);
    s += ", ";
    s += FormatF2(z);
    s += ")";
    return s;
}

}  // namespace frame
