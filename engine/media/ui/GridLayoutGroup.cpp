// Grid placement of children and the fitted height.
#include "engine/media/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace eng {

int GridLayoutGroup::activeChildren() const {
    int n = 0;
    // Uses the same test as the placement loop in ApplyLayout, so the row count matches the cells
    // really filled.
    for (auto& ch : gameObject().children())
        if (ch->activeSelf() && ch->GetComponent<RectTransform>()) ++n;
    return n;
}

int GridLayoutGroup::columnCount() const {
    if (columns > 0) return columns;
    auto* rt = gameObject().GetComponent<RectTransform>();
    float width = rt ? rt->rect().w - paddingLeft - paddingRight : cellSize.x;
    // n cells need only n - 1 gaps, so one extra gap is added before dividing: width 860 with 200
    // cells and 20 spacing gives 880 / 220 = 4. The result is at least 1 because rowCount and
    // ApplyLayout divide by it.
    return std::max(1, int(std::floor((width + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
}

int GridLayoutGroup::rowCount() const {
    int cols = columnCount();
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows, and no children give 0.
    return (activeChildren() + cols - 1) / cols;
}

float GridLayoutGroup::preferredHeight() const {
    int rows = rowCount();
    return paddingTop + paddingBottom + (rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0);
}

void GridLayoutGroup::ApplyLayout() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    if (fitHeight) {
        // sizeDelta is what is added to the anchored height; keep the total at what the rows need.
        float anchored = rt->size().y - rt->sizeDelta().y;
        // If the anchors give 500 and the rows need 640, sizeDelta.y becomes 140; it goes negative
        // when the rows need less.
        float want = preferredHeight() - anchored;
        if (std::abs(want - rt->sizeDelta().y) > 0.01f) rt->SetSizeDelta({rt->sizeDelta().x, want});
    }
    Rect r = rt->rect();
    int cols = columnCount();
    int n = activeChildren();
    // A single row with fewer children than columns is aligned by its own width; a partly filled
    // last row still starts at x0.
    int used = std::min(cols, n);
    float rowWidth = used * cellSize.x + std::max(0, used - 1) * spacing.x;
    float inner = r.w - paddingLeft - paddingRight;
    float x0 = paddingLeft;
    if (alignment == GridAlignment::UpperCenter) x0 += (inner - rowWidth) / 2;
    if (alignment == GridAlignment::UpperRight) x0 += inner - rowWidth;
    int i = 0;
    for (auto& ch : gameObject().children()) {
        auto* c = ch->GetComponent<RectTransform>();
        if (!ch->activeSelf() || !c) continue;
        int row = i / cols, col = i % cols;
        // Advances only for placed children, so skipped ones leave no hole.
        ++i;
        // Children hang from the top-left corner, centred in their cells.
        if (!(c->anchorMin() == Vec2{0, 1} && c->anchorMax() == Vec2{0, 1})) c->SetAnchors({0, 1}, {0, 1});
        if (!(c->sizeDelta() == cellSize)) c->SetSizeDelta(cellSize);
        Vec2 pv = c->pivot();
        // Offset of the child's pivot from the top-left anchor, with y negative downwards. With
        // 200 cells, 20 spacing, no padding, x0 = 0 and a centred pivot, row 1, column 1 lands at
        // (320, -320).
        Vec2 pos{x0 + col * (cellSize.x + spacing.x) + pv.x * cellSize.x,
                 -(paddingTop + row * (cellSize.y + spacing.y)) - (1 - pv.y) * cellSize.y};
        if (!(c->anchoredPosition() == pos)) c->SetAnchoredPosition(pos);
    }
}

void GridLayoutGroup::Inspect(Inspector& in) const {
    in.Field("cellSize", cellSize);
    in.Field("spacing", spacing);
    // Shows the count in effect, also when `columns` is 0.
    in.Field("columns", columnCount());
    in.Field("rows", rowCount());
}

}  // namespace eng
