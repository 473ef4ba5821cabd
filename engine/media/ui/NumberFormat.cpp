// Thousands grouping.
#include "engine/media/ui/NumberFormat.h"

#include <cmath>

namespace eng {

std::string FormatN0(int64_t value) {
    // Work on the unsigned magnitude so the most negative value has one too.
    uint64_t mag = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::string digits = std::to_string(mag);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string FormatN0(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    double r = std::round(value);  // halves away from zero
    if (r >= 9.2e18 || r <= -9.2e18) return FormatN0(int64_t(r > 0 ? INT64_MAX : INT64_MIN));
    if (r == 0) return "0";  // no "-0"
    return FormatN0(int64_t(r));
}

}  // namespace eng
