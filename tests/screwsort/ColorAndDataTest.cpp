// The colour table, the LevelData authoring aids and the progress store's keys.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screwsort/rules/ColorTable.h"
#include "screwsort/rules/LevelData.h"
#include "screwsort/rules/ScrewPrefs.h"

using namespace screwsort;

// Pins the exact channel values of six of the twelve entries. The merge tests below start from
// this same table and expect untouched keys to keep their defaults.
TEST(ScrewRules_ColorTable, DefaultsAsFirstUsed) {
    const ColorTable t = DefaultColorCodes();
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(LookUp(t, ColorName::Global), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(LookUp(t, ColorName::Green), (Rgba{9, 255, 0, 255}));
    EXPECT_EQ(LookUp(t, ColorName::LightBlue), (Rgba{160, 255, 0, 255}));
    EXPECT_EQ(LookUp(t, ColorName::DarkBlue), (Rgba{0, 60, 255, 255}));
    EXPECT_EQ(LookUp(t, ColorName::Red), (Rgba{255, 47, 40, 255}));
    EXPECT_EQ(LookUp(t, ColorName::Brown), (Rgba{25, 35, 255, 255}));
}

// The palette is matched by position: entry 0 replaces Global and entry 1 Green. Yellow has no
// entry in a palette of two, so it keeps its default.
TEST(ScrewRules_ColorTable, ShortPaletteKeepsTheRemainingDefaults) {
    ColorTable t = DefaultColorCodes();
    MergeScenePalette(t, {{1, 2, 3, 255}, {4, 5, 6, 255}});
    EXPECT_EQ(LookUp(t, ColorName::Global), (Rgba{1, 2, 3, 255}));
    EXPECT_EQ(LookUp(t, ColorName::Green), (Rgba{4, 5, 6, 255}));
    EXPECT_EQ(LookUp(t, ColorName::Yellow), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(t.size(), 12u);
}

// Fourteen entries meet twelve keys, so entries 0 to 11 overwrite and 12 and 13 become new keys.
// The last entry has its own value to prove that a key equals its position.
TEST(ScrewRules_ColorTable, LongPaletteAddsKeysNoColourNames) {
    ColorTable t = DefaultColorCodes();
    std::vector<Rgba> palette(14, Rgba{10, 20, 30, 255});
    palette[13] = {7, 7, 7, 255};
    MergeScenePalette(t, palette);
    EXPECT_EQ(t.size(), 14u);
    EXPECT_EQ(t.at(13), (Rgba{7, 7, 7, 255}));
    EXPECT_EQ(LookUp(t, ColorName::Brown), (Rgba{10, 20, 30, 255}));
}

TEST(ScrewRules_ColorTable, RecommendedPaletteTellsEveryColourApart) {
    const std::vector<Rgba> p = RecommendedScenePalette();
    ASSERT_EQ(p.size(), 12u);
    // Starting j after i compares each pair once and never a colour with itself, which would give
    // a distance of 0.
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            // The distance is the sum of the channel differences. The default red 255, 47, 40 and
            // yellow 255, 255, 0 would give 0 + 208 + 40 = 248, well over the limit of 60.
            const int d = std::abs(p[i].r - p[j].r) + std::abs(p[i].g - p[j].g) + std::abs(p[i].b - p[j].b);
            EXPECT_GT(d, 60) << ToString(static_cast<ColorName>(i)) << " vs "
                             << ToString(static_cast<ColorName>(j));
        }
}

TEST(ScrewRules_LevelData, GetSlotsSumsEveryBox) {
    LevelData d;
    d.boxData = {{ColorName::Red, {BinderType::General, BinderType::StartHead}},
                 {ColorName::Green,
                  {BinderType::General, BinderType::General, BinderType::General, BinderType::General}}};
    // The result is left in totalSlots: two binders in the red box and four in the green one make
    // 6. A StartHead binder counts like a General one.
    d.getSlots();
    EXPECT_EQ(d.totalSlots, 6);
}

TEST(ScrewRules_LevelData, PrintListsColoursInOrderAndResets) {
    LevelData d;
    d.boxData = {{ColorName::Red, {BinderType::General, BinderType::General, BinderType::General}},
                 {ColorName::Green, {BinderType::General, BinderType::General}},
                 {ColorName::Red, {BinderType::General, BinderType::StartHead}}};
    // The two red boxes are merged into 3 + 2 = 5. Green comes first although a red box leads the
    // list, so the order follows the colours and not the boxes.
    const std::vector<std::string> expected = {"Total Box slots: 7", " Green : 2", " Red : 5"};
    EXPECT_EQ(d.Print(), expected);
    EXPECT_EQ(d.sum, 0);
    EXPECT_EQ(d.Print(), expected);  // scratch was reset, so nothing doubles
}

namespace {
// Keeps the preferences in memory. The transparent comparison std::less<> lets find take a
// string_view without building a string first.
struct MapPrefs final : IScrewPrefs {
    std::map<std::string, std::int32_t, std::less<>> values;
    std::int32_t GetInt(std::string_view key, std::int32_t def) const override {
        const auto it = values.find(key);
        // A missing key gives back the caller's default without storing it, which the first-run
        // test relies on when it expects an empty map.
        return it == values.end() ? def : it->second;
    }
    bool SetInt(std::string_view key, std::int32_t v) override {
        values[std::string(key)] = v;
        return true;
    }
};
}  // namespace

TEST(ScrewRules_Prefs, FirstRunReadsDefaults) {
    MapPrefs prefs;
    namespace K = ScrewGlobalValuesKeys;
    EXPECT_EQ(ReadPref(prefs, K::currLevel), 0);
    // Coins are the one count read here that does not start at 0, so the default has to come with
    // the key.
    EXPECT_EQ(ReadPref(prefs, K::totalCoins), 10);
    EXPECT_EQ(ReadPref(prefs, K::totalDrills), 0);
    EXPECT_EQ(ReadPref(prefs, K::playCount), 0);
    EXPECT_EQ(K::maxLevels, 20);
    EXPECT_TRUE(prefs.values.empty());  // reading never writes
}

// The words are spelled out here, odd spellings included, because saved progress is found by them:
// a renamed word would make stored values read as defaults.
TEST(ScrewRules_Prefs, KeysAreTheStoredWords) {
    namespace K = ScrewGlobalValuesKeys;
    const std::pair<ScrewPrefKey, const char*> keys[] = {
        {K::currLevel, "currLevel"},
        {K::totalCoins, "TotalCoins"},
        {K::totalDrills, "TotalDrills"},
        {K::totalMagnets, "TotalMagnets"},
        {K::totalHammers, "TotalHammers"},
        {K::totalToolBox, "TotalToolBox"},
        {K::currentReward, "CurrentReward"},
        {K::isProgressAssigined, "AlreadyProgressAssigined"},
        {K::isProgressAssiginedLevelNumber, "AlreadyProgressAssiginedLevelNumber"},
        {K::playCount, "PlayCount"}};
    MapPrefs prefs;
    int v = 100;
    for (const auto& [key, word] : keys) {
        EXPECT_EQ(key.key, word);
        // Each key gets a value of its own, from 101 for currLevel to 110 for playCount, so
        // reading another key's value would show up.
        WritePref(prefs, key, ++v);
        EXPECT_EQ(prefs.values.at(word), v);
        EXPECT_EQ(ReadPref(prefs, key), v);
    }
}

TEST(ScrewRules_Prefs, BoosterCountsByKind) {
    EXPECT_EQ(PerkCountKey(PerkType::Drill)->key, "TotalDrills");
    EXPECT_EQ(PerkCountKey(PerkType::Magnet)->key, "TotalMagnets");
    EXPECT_EQ(PerkCountKey(PerkType::Hammer)->key, "TotalHammers");
    EXPECT_EQ(PerkCountKey(PerkType::ToolBox)->key, "TotalToolBox");
    // The number 7 is none of the four kinds above, and the lookup must answer with an empty
    // result, not with some other booster's key.
    EXPECT_FALSE(PerkCountKey(static_cast<PerkType>(7)));
}
