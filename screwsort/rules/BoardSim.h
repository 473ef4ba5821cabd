// A rules-only model of one level: screws on plates, the box conveyor and the waiting bar.
// Tap applies the rules at once, as if every flight and box change had finished before the
// next tap (the way a patient player, or a replaying bot, plays).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "screwsort/rules/ContainerState.h"
#include "screwsort/rules/LevelState.h"
#include "screwsort/rules/LevelTemplate.h"
#include "screwsort/rules/Picking.h"

namespace screwsort::rules {

struct BoardOptions {
    // A plate left with one screw swings about it wherever physics takes it. The model counts it
    // as covering the whole disc it can sweep, plus this margin (world units), so any tap the
    // model allows is allowed however the plate actually hangs.
    double swingMargin = 0.05;
};

enum class TapResult {
    NotOnBoard,  // already taken
    Blocked,     // a plate of a higher layer covers it: shake, nothing else
    IntoBox,
    IntoWaitingBar,
    NoRoom,     // no fitting box slot and the bar is full: the screw stays
    LevelOver,  // the level is already won or lost
};

enum class LevelStatus { Playing, Won, Lost };

class Board {
public:
    explicit Board(const LevelTemplate& level, BoardOptions options = {});

    TapResult Tap(int screwId);

    LevelStatus Status() const { return status_; }
    int ScrewCount() const { return static_cast<int>(onBoard_.size()); }
    int ScrewsOnBoard() const;
    bool OnBoard(int screwId) const;
    bool IsBlocked(int screwId) const;
    bool IsTappable(int screwId) const;
    std::vector<int> TappableScrews() const;
    // A tap on this screw would go into the current box.
    bool FitsCurrentBox(int screwId) const;

    int BoxCount() const;
    int CurrentBoxIndex() const { return level_.CurrentBoxIndex(); }
    const BoxContents& CurrentBox() const;
    std::span<const SlotState> WaitingSlots() const { return level_.WaitingSlots(); }
    // The containers, as the live game keeps them too.
    const LevelState& Containers() const { return level_; }
    int FreeWaitingSlots() const;

    int PlateCount() const;
    int ScrewsLeftOnPlate(int plate) const { return plateLeft_[static_cast<std::size_t>(plate)]; }
    PlateHold PlateState(int plate) const { return plateHold_[static_cast<std::size_t>(plate)]; }

    const ScrewPlacement& Screw(int screwId) const;
    const std::vector<BoxData>& Boxes() const;

    // Everything that decides the future, in a canonical form (waiting screws as a sorted
    // multiset): two boards with equal keys play out the same.
    std::string StateKey() const;

private:
    struct Static;
    void TakeFromPlate(int screwId);
    void SettleBoxes();

    std::shared_ptr<const Static> static_;  // shared by copies: the solver copies boards a lot
    std::vector<char> onBoard_;
    std::vector<int> plateLeft_;
    std::vector<PlateHold> plateHold_;
    std::vector<int> platePivot_;  // the last screw of a swinging plate
    LevelState level_;
    LevelStatus status_ = LevelStatus::Playing;
};

}  // namespace screwsort::rules
