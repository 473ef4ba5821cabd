// Texture transform and mail link.
#include "colouring/rules/Effects.h"

#include <cmath>
#include <cstdio>

namespace colouring {

Matrix2x3 TextureContent(const Matrix2x3& current, Point2 position, float rotationDegrees, Point2 scale) {
    const Matrix2x3 T{1, 0, 0, 1, -position.x, -position.y};
    const float rad = rotationDegrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const Matrix2x3 R{c, s, -s, c, 0, 0};
    const Matrix2x3 S{scale.x, 0, 0, scale.y, 0, 0};
    // The order of the factors matters, as matrix products do not commute. Nothing is remembered
    // here, so choices accumulate only if the caller passes the last result back as `current`.
    return current * ((S * R) * T);
}

std::string UrlEncode(const std::string& s) {
    std::string out;
    // Unsigned, so bytes above 127 do not turn negative and print as more than two hex digits; the
    // UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char ch : s) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '_' || ch == '.' || ch == '~') {
            out += char(ch);
        } else {
            // Room for the percent sign, two hex digits and the terminating null.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", ch);
            out += buf;
        }
    }
    return out;
}

std::string FeedbackMailLink(const std::string& address, const std::string& productName) {
    // The address is a setting: encoded too (keeping its @), so it cannot add fields of its own.
    std::string to;
    // UrlEncode works byte by byte, so feeding it single characters gives the same text as the
    // whole string would; "a?b@c" becomes "a%3Fb@c".
    for (char ch : address) to += ch == '@' ? std::string("@") : UrlEncode(std::string(1, ch));
    return "mailto:" + to + "?subject=" + UrlEncode(productName) +
           "&body=" + UrlEncode("Tell us How we can improve the experience...");
}

}  // namespace colouring
