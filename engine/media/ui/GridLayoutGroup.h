// Lays its active children out in a grid of equal cells, row by row from the top left.
#pragma once
#include "engine/core/Component.h"
#include "engine/media/ui/LayoutController.h"

namespace eng {

enum class GridAlignment { UpperLeft, UpperCenter, UpperRight };

class GridLayoutGroup : public Component, public LayoutController {
public:
    Vec2 cellSize{200, 200};  // canvas units
    Vec2 spacing{20, 20};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int columns = 0;  // 0: as many as fit the width
    GridAlignment alignment = GridAlignment::UpperCenter;
    bool fitHeight = false;  // set this rectangle's height to what the rows need (scroll content)

    int columnCount() const;
    int rowCount() const;
    // Height the rows need, padding included.
    float preferredHeight() const;

    void ApplyLayout() override;
    void Inspect(Inspector& in) const override;

private:
    int activeChildren() const;
};

}  // namespace eng
