// Easing curves: map a tween's linear progress 0..1 to the shaped progress it applies.
#pragma once
#include <optional>
#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,  // overshoots and settles, like a soft spring released at the target
};

// Used by every tween that names no ease (sequences excepted: they run linear).
constexpr Ease kDefaultEase = Ease::OutQuad;

// Shaped progress for t in 0..1. Every curve starts at 0 and ends at 1; Back and Spring
// leave 0..1 on the way (InBack dips below 0, OutBack and Spring overshoot 1).
float ApplyEase(Ease ease, float t);

// "OutBack", "outback" and the hash style's "easeOutBack" all name Ease::OutBack.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace eng
