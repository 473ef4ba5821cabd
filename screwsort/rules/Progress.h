// The player's progress in the screw puzzle: the level reached, the coin balance, the booster
// counts and the attempt counter. Every change of a stored level or count goes through here, so
// each is written in one place and held to its sane range (see ScrewPrefs.h).
#pragma once

#include <cstdint>

#include "screwsort/rules/ScrewPrefs.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

class Progress {
public:
    explicit Progress(IScrewPrefs& prefs) : prefs_(prefs) {}

    // The level index, 0 for the first level.
    int Level() const;
    void AdvanceLevel();   // the level won, bought or skipped: one on
    void StepBackLevel();  // one back, never below the first

    int Coins() const;
    void AddCoins(std::int64_t coins);
    // Takes `price` coins when the balance covers it; false (and nothing taken) otherwise.
    bool SpendCoins(int price);

    // -1 for a kind without a stored count.
    int PerkCount(PerkType kind) const;
    void SetPerkCount(PerkType kind, int count);
    void AddPerks(PerkType kind, int count);

    // Attempts at the current level since it was last won.
    int PlayCount() const;
    void SetPlayCount(int count);
    void CountPlay();

private:
    IScrewPrefs& prefs_;
};

}  // namespace screwsort
