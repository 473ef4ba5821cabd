// The kit's shapes, with the colours of the palette.
#include "frame/ui/Looks.h"

#include "frame/ui/Palette.h"

namespace frame::ui {

using eng::Color;
using eng::ShapeDef;

// Builds shape descriptions and creates no objects: each function starts from a basic ShapeDef,
// then overrides its fill, edge and shadow fields. Callers get a plain value they can still adjust
// before drawing it.
ShapeDef PanelShape(float w, float h) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, 44, palette::kPanelTop);
    d.name = "Panel";
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color2 = palette::kPanelBottom;
    d.outlineWidth = 6;
    d.outlineColor = palette::kPanelOutline;
    d.shadowBlur = 24;
    d.shadowOffset = {0, -14};
    d.shadowColor = palette::kPanelShadow;
    return d;
}

// 108 x 192 is a tenth of the reference canvas each way, so stretching keeps the proportions.
// `alpha` replaces the palette's own value.
ShapeDef BackdropShape(float alpha) {
    // Small and sharp: it is stretched over the screen, so a big texture would only cost memory.
    ShapeDef d = ShapeDef::RoundedRect(108, 192, 0, palette::kBackdrop.WithAlpha(alpha));
    d.name = "Backdrop";
    return d;
}

ShapeDef RibbonShape(float w, float h, Color c) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, 28, c);
    d.name = "Ribbon";
    d.fill = eng::ShapeFill::VerticalGradient;
    // Replaces the plain `c` given to RoundedRect; every other tone here is also derived from `c`,
    // so one colour restyles the whole ribbon.
    d.color = palette::Lighten(c, 0.2f);
    d.color2 = palette::Darken(c, 0.1f);
    d.lipHeight = 12;
    d.bevelWidth = 8;
    d.gloss = 0.3f;
    d.outlineWidth = 5;
    d.outlineColor = palette::Darken(c, 0.45f);
    d.shadowBlur = 14;
    d.shadowOffset = {0, -8};
    return d;
}

ShapeDef ButtonShape(float w, float h, Color fill, float lipHeight, float cornerRadius) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, cornerRadius, fill);
    d.name = "Button";
    d.fill = eng::ShapeFill::VerticalGradient;
    d.color = palette::Lighten(fill, 0.18f);
    d.color2 = fill;
    d.lipHeight = lipHeight;
    d.lipColor = palette::Darken(fill, 0.35f);
    // The bevel follows the lip: the default lip of 14 gives 8.4, and a lip of 0 gives no bevel.
    d.bevelWidth = lipHeight * 0.6f;
    d.gloss = 0.3f;
    d.shadowBlur = 12;
    d.shadowOffset = {0, -8};
    return d;
}

ShapeDef CoinShape(float diameter) {
    ShapeDef d = ShapeDef::Circle(diameter, palette::kCoin);
    d.name = "Coin";
    d.fill = eng::ShapeFill::RadialGradient;
    d.color2 = palette::kCoinDeep;
    d.gradientCenter = {-0.3f, 0.35f};
    // Rim and bevel scale with the coin, so it looks alike at any size: a diameter of 120 gets a
    // rim of 8.4 and a bevel of 9.6.
    d.outlineWidth = diameter * 0.07f;
    d.outlineColor = palette::kCoinRim;
    d.bevelWidth = diameter * 0.08f;
    d.gloss = 0.3f;
    return d;
}

ShapeDef DarkPillShape(float w, float h, Color fill, Color rim, float rimWidth) {
    // Blur and offset of the shadow are only defaults, which the toast and the counter replace
    // with their own.
    ShapeDef d = ShapeDef::Pill(w, h, fill);
    d.outlineWidth = rimWidth;
    d.outlineColor = rim;
    d.shadowBlur = 12;
    d.shadowOffset = {0, -7};
    return d;
}

}  // namespace frame::ui
