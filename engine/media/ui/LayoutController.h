// Components that place their children (layout groups); the canvas runs them before drawing.
#pragma once

namespace eng {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Sets the children's (and possibly its own) RectTransform values.
    virtual void ApplyLayout() = 0;
};

}  // namespace eng
