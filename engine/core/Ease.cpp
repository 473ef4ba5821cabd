// Easing formulas, computed in double so both end points land exactly on 0 and 1 in float.
#include "engine/core/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace eng {
namespace {

// Turns linear progress into shaped progress with one closed formula per curve, and maps curves to
// and from their names. ApplyEase narrows the double result of Evaluate to float; the name lookups
// both scan kNames. Nothing is stored between calls, and t is not clamped, so callers must keep it
// within 0..1.
constexpr double kPiD = 3.14159265358979323846;
constexpr double kBack = 1.70158;  // the usual Back overshoot (about 10 %)
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet at 1. The low points between the bounces are 0.75, 0.9375 and 0.984375. For t = 0.5 the
// second arc applies: t becomes about -0.045 and the result is 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Evaluate(Ease e, double t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPiD / 2);
        case Ease::OutSine:
            return std::sin(t * kPiD / 2);
        case Ease::InOutSine:
            return -(std::cos(kPiD * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
            // 0. OutExpo pins its end for the same reason.
            return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        // Written so that both ends come out exact: t^2 (t + s(t - 1)).
        case Ease::InBack:
            return t * t * (t + kBack * (t - 1));
        case Ease::OutBack: {
            double u = t - 1;
            // Mirror of InBack around the middle: at t = 0.5 this gives about 1.088 where InBack
            // gives about -0.088.
            return 1 + u * u * (u + kBack * (u + 1));
        }
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at double speed and half height; both halves give 0.5
            // at the middle.
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        // The decay raises 1 - t to a fractional power, which is NaN once t exceeds 1.
        case Ease::Spring:
            // A sine whose frequency rises while its amplitude decays, scaled so it settles on 1.
            return (std::sin(t * kPiD * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) *
                   (1 + 1.2 * (1 - t));
    }
    return t;
}

struct Named {
    Ease ease;
    std::string_view name;
};
// Each Ease value needs an entry: one left out cannot be found by name and reads back as "Linear".
// The array size must grow with the enum.
constexpr std::array<Named, 20> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},     {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},     {Ease::InQuad, "InQuad"},     {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},   {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},   {Ease::InExpo, "InExpo"},     {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::Spring, "Spring"},
}};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float ApplyEase(Ease ease, float t) { return static_cast<float>(Evaluate(ease, t)); }

std::optional<Ease> EaseFromName(std::string_view name) {
    // The prefix goes only when something follows it, so "easeOutBack" becomes "OutBack" while a
    // bare "ease" stays whole and matches nothing.
    if (name.size() > 4 && SameLetters(name.substr(0, 4), "ease")) name.remove_prefix(4);
    for (const auto& n : kNames)
        if (SameLetters(n.name, name)) return n.ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

}  // namespace eng
