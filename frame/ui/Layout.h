// The kit's one coordinate convention and the objects every widget sits on.
//
// Canvas units, y up: a screen canvas is 1080 x 1920 units at the reference resolution and is
// letterboxed, never stretched, on other windows. An element is placed by a point of its parent
// (`anchor`, fractions: (0,0) the parent's bottom left, (1,1) its top right), the offset of the
// element's centre from that point (`pos`) and its `size`. So {kTop, {0, -196}, {700, 120}} is a
// 700 x 120 bar whose centre is 196 units below the middle of the parent's top edge.
#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"

namespace frame::ui {

inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
inline constexpr eng::Vec2 kTop{0.5f, 1};
inline constexpr eng::Vec2 kBottom{0.5f, 0};
inline constexpr eng::Vec2 kLeft{0, 0.5f};
inline constexpr eng::Vec2 kRight{1, 0.5f};
inline constexpr eng::Vec2 kTopLeft{0, 1};
inline constexpr eng::Vec2 kTopRight{1, 1};
inline constexpr eng::Vec2 kBottomLeft{0, 0};
inline constexpr eng::Vec2 kBottomRight{1, 0};

struct Place {
    eng::Vec2 anchor = kCentre;  // point of the parent, fractions of its rectangle
    eng::Vec2 pos{};             // the element's centre from the anchor point, canvas units
    eng::Vec2 size{100, 100};    // canvas units
};

// A bare UI object under `parent`, placed as above.
eng::RectTransform* Rect(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                         const Place& place);
eng::RectTransform* Rect(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                         eng::Vec2 pos, eng::Vec2 size);
// A UI object that fills its parent.
eng::RectTransform* Stretched(eng::Engine& e, const std::string& name, eng::GameObject* parent);
// A root screen canvas; a higher `sortingOrder` draws above (and takes touches before) lower ones.
eng::GameObject* ScreenCanvas(eng::Engine& e, const std::string& name, int sortingOrder);

}  // namespace frame::ui
