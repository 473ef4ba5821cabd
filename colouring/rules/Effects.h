// Colour effects: which texture each effect paints with and the texture transform that every
// effect choice multiplies onto the last one, plus the feedback mail link.
#pragma once
#include <string>

#include "colouring/rules/VectorDrawing.h"

namespace colouring {

// T: translation by -position, R: rotation by `rotationDegrees`, S: scaling by `scale`;
// returns current x ((S x R) x T), so repeated choices accumulate.
Matrix2x3 TextureContent(const Matrix2x3& current, Point2 position, float rotationDegrees, Point2 scale);
inline constexpr float kTrsValue = 0.1f;

// "mailto:" + address + "?subject=" + product + "&body=...", subject and body percent-encoded.
std::string FeedbackMailLink(const std::string& address, const std::string& productName);
// RFC 3986 percent-encoding of everything but unreserved characters.
std::string UrlEncode(const std::string& s);

}  // namespace colouring

namespace colouring {
// The store page the rating panel's four and five stars open (the shell's rate-us page).
inline constexpr const char* kRateUsLink =
    "https://play.google.com/store/apps/details?id=com.torvixpuzzles.app";
inline constexpr const char* kProductName = "Torvix Puzzles";
}  // namespace colouring
