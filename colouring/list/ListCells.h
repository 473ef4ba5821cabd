// The picture list's cells: a card per picture (child 0 the picture, child 1 the lock veil,
// child 2 the badge that says how it unlocks), the mini-game card and cross-promotion cards, laid
// out in a grid of three columns inside the scrolling content. Each cell is a button named by its
// number and tagged by what it is; its tap goes to the list's `buttonClick`.
#pragma once
#include <vector>

#include "colouring/rules/ListLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"

namespace colouring {

class ListManager;

class ButtonListener : public eng::Component {
public:
    void buttonClick();
};

inline constexpr int kListColumns = 3;
inline constexpr float kCellSize = 318;
inline constexpr float kCellGap = 30;

// Builds the cells under `content` (top-anchored; its height is set to hold them all).
std::vector<eng::GameObject*> MakeCells(eng::Engine& e, eng::RectTransform* content,
                                        const std::vector<CellPlan>& plans, ListManager& manager);

}  // namespace colouring
