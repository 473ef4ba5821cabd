// The screw puzzle's progress store: every property reads or writes one preference key at once
// (nothing cached), and the colour table that paints screws, slots and boxes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "screwsort/rules/ColorTable.h"
#include "screwsort/rules/Progress.h"
#include "screwsort/rules/ScrewPrefs.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

// One stored property: `currLevel()` reads its key, `currLevel(v)` writes it and answers whether
// the value reached the disk (it is kept for the run either way).
struct StoredValue {
    ScrewPrefKey key;
    int operator()() const;
    bool operator()(int v) const;
};

class ScrewGlobalValues {
public:
    static constexpr int maxLevels = ScrewGlobalValuesKeys::maxLevels;

    static constexpr StoredValue currLevel{ScrewGlobalValuesKeys::currLevel};
    static constexpr StoredValue totalCoins{ScrewGlobalValuesKeys::totalCoins};
    static constexpr StoredValue totalDrills{ScrewGlobalValuesKeys::totalDrills};
    static constexpr StoredValue totalMagnets{ScrewGlobalValuesKeys::totalMagnets};
    static constexpr StoredValue totalHammers{ScrewGlobalValuesKeys::totalHammers};
    static constexpr StoredValue totalToolBox{ScrewGlobalValuesKeys::totalToolBox};
    // 0 none, 1 Drill, 2 Magnet, 3 ToolBox
    static constexpr StoredValue currentReward{ScrewGlobalValuesKeys::currentReward};
    static constexpr StoredValue isProgressAssigined{ScrewGlobalValuesKeys::isProgressAssigined};
    static constexpr StoredValue isProgressAssiginedLevelNumber{
        ScrewGlobalValuesKeys::isProgressAssiginedLevelNumber};
    // "PlayCount": GameManager.playCount's key, kept with the others.
    static constexpr StoredValue playCount{ScrewGlobalValuesKeys::playCount};

    // The level, coins, booster counts and attempts, changed only through this.
    static Progress& progress();

    // Created with the defaults on first use; overwritten by the scene palette at level start.
    static ColorTable& colorCodes();
    static eng::Color ColorOf(ColorName c);
    // Entry i of the scene's list replaces key i, or adds it when the table has no such key.
    static void GameManagerToGlobalValues(const std::vector<Rgba>& color);

    // The run's preference store as the rules' interface.
    static IScrewPrefs& Prefs();
};

eng::Color ToColor(Rgba c);
Rgba ToRgba(eng::Color c);

}  // namespace screwsort
