// The app's UI colours from the art direction, in one place so every mode's panels, buttons and
// counters match. Mode backgrounds and game pieces keep their own palettes beside their art.
#pragma once
#include "engine/core/Math.h"

namespace frame::ui::palette {

// Panels: near-white, a soft vertical gradient, a darker violet outline and a soft drop shadow.
inline constexpr eng::Color kPanelTop = eng::Color::Hex(0xffffff);
inline constexpr eng::Color kPanelBottom = eng::Color::Hex(0xe9e4ff);
inline constexpr eng::Color kPanelOutline = eng::Color::Hex(0x6b55c9, 0.9f);
inline constexpr eng::Color kPanelShadow = eng::Color::Hex(0x0b0626, 0.45f);

// The dimmed backdrop behind dialogs: near-black at 66 % (the art direction allows 60-70 %).
inline constexpr eng::Color kBackdrop = eng::Color::Hex(0x07031a, 0.66f);

// Button fills: green for go / claim, orange for advert offers, grey-blue for secondary actions,
// red only for giving up.
inline constexpr eng::Color kGo = eng::Color::Hex(0x34c759);
inline constexpr eng::Color kAdvert = eng::Color::Hex(0xff9f1a);
inline constexpr eng::Color kSecondary = eng::Color::Hex(0x7d8bb5);
inline constexpr eng::Color kGiveUp = eng::Color::Hex(0xff4a5a);

// Type: white with a dark outline on coloured fields, ink on white panels.
inline constexpr eng::Color kText = eng::Color::White();
inline constexpr eng::Color kTextOutline = eng::Color::Hex(0x2a1f4a, 0.9f);
inline constexpr eng::Color kInk = eng::Color::Hex(0x2a1a6e);      // titles and numbers on panels
inline constexpr eng::Color kInkSoft = eng::Color::Hex(0x4a3a8c);  // body text on panels

// Counters and toasts: a dark translucent pill.
inline constexpr eng::Color kCounter = eng::Color::Hex(0x2a1f4a, 0.85f);
inline constexpr eng::Color kCounterRim = eng::Color::Hex(0xf3b63a);
inline constexpr eng::Color kToast = eng::Color::Hex(0x1e1838, 0.9f);

// Coins: gold with a deeper rim.
inline constexpr eng::Color kCoin = eng::Color::Hex(0xffd54a);
inline constexpr eng::Color kCoinDeep = eng::Color::Hex(0xf0a21c);
inline constexpr eng::Color kCoinRim = eng::Color::Hex(0xc27a0e);

// Ribbons (dialog titles): gold for rewards, red for losses, violet for notices.
inline constexpr eng::Color kRibbonReward = eng::Color::Hex(0xffb81f);
inline constexpr eng::Color kRibbonLoss = eng::Color::Hex(0xff5a6a);
inline constexpr eng::Color kRibbonNotice = eng::Color::Hex(0x8f7bff);

// `t` of the way towards white or black; alpha stays.
inline constexpr eng::Color Lighten(eng::Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
inline constexpr eng::Color Darken(eng::Color c, float t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}

}  // namespace frame::ui::palette

namespace frame {
namespace palette = ui::palette;  // the name the kit's first users took
}  // namespace frame
