// Locale-independent formatting and parsing (std::to_chars / from_chars never use the C locale).
#include "colouring/rules/ColorText.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace colouring {

namespace {
std::string Fixed3(float v) {
    char buf[32];
    // Round half away from zero as the standard formatting does; -0.000 never appears.
    double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    // An input of -0.0004 has become -0.0 here; that compares equal to 0, so the assignment drops
    // the sign.
    if (r == 0) r = 0;
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 3);
    return std::string(buf, res.ptr);
}

// The characters are tested one by one, not as the word "RGBA", so their order and number at
// either end do not matter.
bool Trimmed(char c) { return c == 'R' || c == 'G' || c == 'B' || c == 'A' || c == '(' || c == ')'; }

// std::from_chars does not skip leading blanks, so the space FormatColorText writes after each
// comma has to go before parsing.
std::string Strip(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}
}  // namespace

std::string FormatColorText(RgbaF c) {
    return "RGBA(" + Fixed3(c.r) + ", " + Fixed3(c.g) + ", " + Fixed3(c.b) + ", " + Fixed3(c.a) + ")";
}

std::optional<RgbaF> ParseColorText(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && Trimmed(text[a])) ++a;
    while (b > a && Trimmed(text[b - 1])) --b;
    const std::string_view body(text.data() + a, b - a);
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the last character so the final part, which has no comma after it, is
    // stored too. An empty body yields one empty part and fails the count below.
    for (size_t i = 0; i <= body.size(); ++i)
        if (i == body.size() || body[i] == ',') {
            parts.push_back(Strip(body.substr(start, i - start)));
            start = i + 1;
        }
    if (parts.size() != 4) return std::nullopt;
    float v[4];
    for (int i = 0; i < 4; ++i) {
        const std::string& p = parts[static_cast<size_t>(i)];
        auto res = std::from_chars(p.data(), p.data() + p.size(), v[i]);
        // The end pointer must reach the end of the part, so "0.5x" is refused although a number
        // was read from it. Values outside 0..1 are accepted unchanged.
        if (p.empty() || res.ec != std::errc() || res.ptr != p.data() + p.size()) return std::nullopt;
    }
    return RgbaF{v[0], v[1], v[2], v[3]};
}

}  // namespace colouring
