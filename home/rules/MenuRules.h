// The mini-game menu's rules: which cells it lays out in rows of two, which are locked and which
// carry the new-game mark. No engine here; the menu component asks these and animates the result.
#pragma once

#include <string>
#include <vector>

namespace home {

// The menu's mini-game scenes, in cell order (the cell number is the index).
inline const std::vector<std::string> kMiniScenes = {"Torvix", "Bubblix", "Spindar"};
// Cells that carry a new-game mark until first started from the menu.
inline const std::vector<int> kNewMiniGames = {1};
// The one locked cell (the pop-it game) and how many finished pictures open it.
inline constexpr int kLockedCell = 1;
inline constexpr int kImagesToUnlock = 2;

// totalGame div 2 + 1: three games take two rows, four take three (the last one empty).
int TotalRows(int totalGame);

// One place of the grid: row r, column i (0 left, 1 right), cell number p = 2r + i; `used` is
// false for places past the last game, which the menu hides.
struct CellPlace {
    int row = 0;
    int column = 0;
    int number = 0;
    bool used = false;
};
std::vector<CellPlace> MenuCells(int totalGame);

// Stored flags are read as the store holds them: "MiniGame" + p and "IsMiniGameOpen" + p count
// only when exactly 1.
bool CellLocked(int cell, int storedMiniGameFlag);
bool UnlocksOnOpen(int totalImagesCompleted);
bool ShowsNewMark(int cell, const std::vector<int>& newGames, int storedIsOpenFlag);

// Preference keys of the menu.
std::string MiniGameKey(int cell);        // "MiniGame" + cell
std::string IsMiniGameOpenKey(int cell);  // "IsMiniGameOpen" + cell
inline constexpr const char* kMiniKey = "Mini";

}  // namespace home
