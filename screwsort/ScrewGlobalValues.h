// The screw puzzle's progress store: every property reads or writes one preference key at once
// (nothing cached), and the colour table that paints screws, slots and boxes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "screwsort/rules/ColorTable.h"
#include "screwsort/rules/ScrewPrefs.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

// Setters answer whether the value reached the disk (it is kept for the run either way).
class ScrewGlobalValues {
public:
    static constexpr int maxLevels = ScrewGlobalValuesKeys::maxLevels;

    static int currLevel();
    static bool currLevel(int v);
    static int totalCoins();
    static bool totalCoins(int v);
    static int totalDrills();
    static bool totalDrills(int v);
    static int totalMagnets();
    static bool totalMagnets(int v);
    static int totalHammers();
    static bool totalHammers(int v);
    static int totalToolBox();
    static bool totalToolBox(int v);
    static int currentReward();  // 0 none, 1 Drill, 2 Magnet, 3 ToolBox
    static bool currentReward(int v);
    static int isProgressAssigined();
    static bool isProgressAssigined(int v);
    static int isProgressAssiginedLevelNumber();
    static bool isProgressAssiginedLevelNumber(int v);
    // "PlayCount": GameManager.playCount's key, kept with the others.
    static int playCount();
    static bool playCount(int v);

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
