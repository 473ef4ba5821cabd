// Rows, locks and new-game marks of the mini-game menu.
#include "home/rules/MenuRules.h"

#include <algorithm>

namespace home {

// Computes the menu's layout and marks from plain numbers, with stored flags passed in by the
// caller; half the games plus one gives 3 rows for both 4 and 5.
int TotalRows(int totalGame) { return totalGame < 0 ? 1 : totalGame / 2 + 1; }

std::vector<CellPlace> MenuCells(int totalGame) {
    std::vector<CellPlace> out;
    const int rows = TotalRows(totalGame);
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < 2; ++i) {
            // Cells count across, then down: row 1, cell 1 is number 3. With 4 games, cells 4 and
            // 5 are still listed, flagged false.
            const int p = 2 * r + i;
            out.push_back({r, i, p, p < totalGame});
        }
    return out;
}

// Any stored value but 1 keeps that cell locked.
bool CellLocked(int cell, int storedMiniGameFlag) { return cell == kLockedCell && storedMiniGameFlag != 1; }

bool UnlocksOnOpen(int totalImagesCompleted) { return totalImagesCompleted >= kImagesToUnlock; }

bool ShowsNewMark(int cell, const std::vector<int>& newGames, int storedIsOpenFlag) {
    return std::find(newGames.begin(), newGames.end(), cell) != newGames.end() && storedIsOpenFlag != 1;
}

std::string MiniGameKey(int cell) { return "MiniGame" + std::to_string(cell); }
std::string IsMiniGameOpenKey(int cell) { return "IsMiniGameOpen" + std::to_string(cell); }

}  // namespace home
