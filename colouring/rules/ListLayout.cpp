/*
 * Merges pictures, an optional mini-game cell and cross-promotion cells into one run of slots.
 * LayoutCells adds one cell per pass, trying the game, then an advert, then the next picture.
 * Special cells therefore shift pictures to later slots without changing the list positions that
 * PictureTag works from.
 */
#include "colouring/rules/ListLayout.h"

#include "colouring/rules/PictureOrder.h"

namespace colouring {

std::string PictureTag(int position, bool unlocked) {
    if (unlocked || !IsLockedPosition(position)) return "Unlock";
    if (position == 2) return "Like";
    if (position == 3) return "Share";
    return "Lock";
}

std::vector<CellPlan> LayoutCells(const std::vector<int>& order, const std::function<bool(int)>& unlocked,
                                  const ListLayoutOptions& o) {
    std::vector<CellPlan> out;
    int ads = 0;
    bool game = o.gameSlot < 0;
    size_t next = 0;
    // Continues until the game cell is placed, so a list too short to reach gameSlot gets it at
    // the end.
    while (next < order.size() || !game) {
        const int slot = static_cast<int>(out.size());
        if (!game && (slot == o.gameSlot || next >= order.size())) {
            out.push_back({CellKind::Game, 0, -1, "Game"});
            game = true;
            continue;
        }
        // With adsOffset 8 the candidates are slots 7, 15 and so on. If the game takes one of
        // them, that turn is skipped, not moved.
        if (o.adsOffset > 0 && ads < o.adsCells && (slot + 1) % o.adsOffset == 0) {
            out.push_back({CellKind::Ads, ads++, -1, "Ads"});
            continue;
        }
        const int n = order[next];
        const int position = static_cast<int>(next);
        out.push_back({CellKind::Picture, n, position, PictureTag(position, unlocked && unlocked(n))});
        ++next;
    }
    return out;
}

}  // namespace colouring
