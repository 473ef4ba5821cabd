// Preference keys and defaults of the screw puzzle's progress store, and the interface the
// store is built over (a map in tests, the app's preference service in the game).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

class IScrewPrefs {
public:
    virtual ~IScrewPrefs() = default;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    // True when the value reached the disk (it is kept for the run either way).
    virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
};

struct ScrewPrefKey {
    std::string_view key;
    std::int32_t defaultValue;
};

namespace ScrewGlobalValuesKeys {
inline constexpr int maxLevels = 20;
inline constexpr ScrewPrefKey currLevel{"currLevel", 0};
inline constexpr ScrewPrefKey totalCoins{"TotalCoins", 10};
inline constexpr ScrewPrefKey totalDrills{"TotalDrills", 0};
inline constexpr ScrewPrefKey totalMagnets{"TotalMagnets", 0};
inline constexpr ScrewPrefKey totalHammers{"TotalHammers", 0};
inline constexpr ScrewPrefKey totalToolBox{"TotalToolBox", 0};
// 0 none, 1 Drill, 2 Magnet, 3 ToolBox
inline constexpr ScrewPrefKey currentReward{"CurrentReward", 0};
inline constexpr ScrewPrefKey isProgressAssigined{"AlreadyProgressAssigined", 0};
inline constexpr ScrewPrefKey isProgressAssiginedLevelNumber{"AlreadyProgressAssiginedLevelNumber", 0};
// Owned by GameManager.playCount but stored beside the others.
inline constexpr ScrewPrefKey playCount{"PlayCount", 0};
}  // namespace ScrewGlobalValuesKeys

// Read with the key's default; write at once (true when saved). Nothing is cached.
std::int32_t ReadPref(const IScrewPrefs& prefs, const ScrewPrefKey& key);
bool WritePref(IScrewPrefs& prefs, const ScrewPrefKey& key, std::int32_t value);

// The stored booster count of a kind (Drill, Magnet, Hammer, ToolBox); nullopt for others.
std::optional<ScrewPrefKey> PerkCountKey(PerkType kind);

}  // namespace screwsort
