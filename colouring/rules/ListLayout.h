// Which cells the picture list shows and in what order: one cell per picture of the order, a
// mini-game cell, and cross-promotion cells every `adsOffset` slots when adverts provide them.
// The tag of a picture cell follows its list position: positions whose remainder by 4 is 2 or 3
// are locked (the first two of them unlock by liking and by sharing the app, the rest by an
// advert) unless the picture was unlocked before.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace colouring {

enum class CellKind { Picture, Game, Ads };

struct CellPlan {
    CellKind kind = CellKind::Picture;
    int number = 0;     // picture number, or the cross-promotion cell's number
    int position = -1;  // list position of a picture
    std::string tag;    // "Unlock", "Lock", "Like", "Share", "Game", "Ads"
};

struct ListLayoutOptions {
    int gameSlot = 5;   // where the mini-game cell goes (grid slot); negative: none
    int adsOffset = 8;  // every adsOffset-th slot is a cross-promotion cell ...
    int adsCells = 0;   // ... while fewer than this many were placed (0: none)
};

// "Unlock" when open or unlocked; else "Like" for position 2, "Share" for 3, "Lock" otherwise.
std::string PictureTag(int position, bool unlocked);

std::vector<CellPlan> LayoutCells(const std::vector<int>& order, const std::function<bool(int)>& unlocked,
                                  const ListLayoutOptions& options);

}  // namespace colouring
