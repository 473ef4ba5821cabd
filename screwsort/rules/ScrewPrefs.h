// Preference keys and defaults of the screw puzzle's progress store, and the interface the
// store is built over (a map in tests, the app's preference service in the game).
#pragma once

#include <cstdint>
#include <limits>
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
    // The sane range: a stored value outside it (a damaged or edited store) reads as the nearest
    // bound, and writes are kept inside it, so arithmetic on a read value never wraps.
    std::int32_t minValue = std::numeric_limits<std::int32_t>::min();
    std::int32_t maxValue = std::numeric_limits<std::int32_t>::max();
};

// Levels and counts stay far below the 32-bit limit: "level + 1", a coin reward or a booster
// target computed from the level cannot overflow.
inline constexpr std::int32_t kMaxStoredCount = 999'999'999;

namespace ScrewGlobalValuesKeys {
inline constexpr int maxLevels = 20;
inline constexpr ScrewPrefKey currLevel{"currLevel", 0, 0, kMaxStoredCount};
inline constexpr ScrewPrefKey totalCoins{"TotalCoins", 10, 0, kMaxStoredCount};
inline constexpr ScrewPrefKey totalDrills{"TotalDrills", 0, 0, kMaxStoredCount};
inline constexpr ScrewPrefKey totalMagnets{"TotalMagnets", 0, 0, kMaxStoredCount};
inline constexpr ScrewPrefKey totalHammers{"TotalHammers", 0, 0, kMaxStoredCount};
inline constexpr ScrewPrefKey totalToolBox{"TotalToolBox", 0, 0, kMaxStoredCount};
// 0 none, 1 Drill, 2 Magnet, 3 ToolBox
inline constexpr ScrewPrefKey currentReward{"CurrentReward", 0};
inline constexpr ScrewPrefKey isProgressAssigined{"AlreadyProgressAssigined", 0};
inline constexpr ScrewPrefKey isProgressAssiginedLevelNumber{"AlreadyProgressAssiginedLevelNumber", 0};
// Owned by GameManager.playCount but stored beside the others.
inline constexpr ScrewPrefKey playCount{"PlayCount", 0, 0, kMaxStoredCount};
}  // namespace ScrewGlobalValuesKeys

// Read with the key's default; write at once (true when saved). Nothing is cached. Both keep to the
// key's range.
std::int32_t ReadPref(const IScrewPrefs& prefs, const ScrewPrefKey& key);
bool WritePref(IScrewPrefs& prefs, const ScrewPrefKey& key, std::int32_t value);
// Adds `delta` (negative to take) and stores the sum, held to the key's range; returns it.
std::int32_t AddPref(IScrewPrefs& prefs, const ScrewPrefKey& key, std::int64_t delta);

// The stored booster count of a kind (Drill, Magnet, Hammer, ToolBox); nullopt for others.
std::optional<ScrewPrefKey> PerkCountKey(PerkType kind);

}  // namespace screwsort
