// The kit's small widgets: decorative shapes, labels, buttons of the four kinds, icon buttons,
// and the pop every panel arrives with. Each builder takes a definition struct whose defaults
// are the art direction's, so a call names only what differs.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "frame/ui/Layout.h"
#include "frame/ui/Palette.h"

namespace frame::ui {

// A decorative image on `go`: it takes no touches, so taps reach what is under it.
eng::Image* Shape(eng::GameObject* go, const eng::ShapeDef& def);
// An image that takes every touch that reaches it (backdrops, panels, overlays, button faces).
eng::Image* TouchShape(eng::GameObject* go, const eng::ShapeDef& def);

// A one-line label on `go`: white, bold, with a dark outline (`outlineWidth` < 0: 6 at 60 units
// and above, else 4).
eng::Text* Label(eng::GameObject* go, const std::string& text, float size,
                 eng::Color outline = palette::kTextOutline, float outlineWidth = -1);
// A label with the whole look given (wrapping body text, ink on panels, best fit).
eng::Text* Label(eng::GameObject* go, const std::string& text, const eng::TextDef& def);
// Wrapped ink text for panels, centred.
eng::TextDef BodyText(float size);
// One line of white text outlined in `outline` that shrinks to fit its box, down to 60 % (button
// labels, ribbon titles).
eng::TextDef FittedLine(float size, float outlineWidth, eng::Color outline);

// Go / claim, advert offers, secondary actions, giving up.
enum class ButtonKind { Go, Advert, Secondary, GiveUp };
eng::Color ButtonFill(ButtonKind kind);

struct ButtonDef {
    std::string name = "Button";
    Place place{kCentre, {0, 0}, {520, 150}};
    std::string text;
    ButtonKind kind = ButtonKind::Go;
    std::optional<eng::Color> fill;  // instead of the kind's colour (a mode's own tool colours)
    float fontSize = 56;             // canvas units; best fit shrinks it to fit, down to 60 %
    float lipHeight = 14;            // the darker lip under the pill, texels
    float pressedDrop = 6;           // canvas units the button moves down onto its lip while pressed
    float cornerRadius = -1;         // negative: a pill
    std::function<void()> onClick;   // may be empty: add listeners to the button's onClick
};
// A bright button with a darker lip and a label named "Label"; it shrinks and drops onto the lip
// while pressed.
eng::Button* MakeButton(eng::Engine& e, eng::GameObject* parent, const ButtonDef& def);

struct IconButtonDef {
    std::string name = "IconButton";
    Place place{kCentre, {0, 0}, {120, 120}};  // the art direction's smallest touch target
    ButtonKind kind = ButtonKind::Secondary;
    std::optional<eng::Color> fill;
    std::string glyph;                  // a short mark ("X", "<", ">") when there is no icon
    std::optional<eng::ShapeDef> icon;  // drawn centred as "Icon", untinted
    std::function<void()> onClick;
};
// A round (or, for a wide place, pill) button that shows a glyph or an icon instead of a word.
eng::Button* MakeIconButton(eng::Engine& e, eng::GameObject* parent, const IconButtonDef& def);

// Arrives with a pop: scale from 0 with an out-back ease, on unscaled time so it also plays while
// the game is frozen.
void PopIn(eng::GameObject* go, float duration = 0.35f);

}  // namespace frame::ui
