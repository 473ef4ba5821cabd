// Typed access to the screw puzzle's stored values.
#include "screwsort/rules/ScrewPrefs.h"

#include <algorithm>

namespace screwsort {

namespace {
// Clamps values to their key's range on the way in and out of the store, so callers get a usable
// number even from a bad entry.
std::int32_t InRange(const ScrewPrefKey& key, std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, key.minValue, key.maxValue));
}
}  // namespace

std::int32_t ReadPref(const IScrewPrefs& prefs, const ScrewPrefKey& key) {
    return InRange(key, prefs.GetInt(key.key, key.defaultValue));
}

bool WritePref(IScrewPrefs& prefs, const ScrewPrefKey& key, std::int32_t value) {
    return prefs.SetInt(key.key, InRange(key, value));
}

std::int32_t AddPref(IScrewPrefs& prefs, const ScrewPrefKey& key, std::int64_t delta) {
    // Added in 64 bits before clamping, so the sum of two 32-bit values cannot wrap: 999,999,990
    // coins plus 50 store 999,999,999.
    const std::int32_t sum = InRange(key, std::int64_t{ReadPref(prefs, key)} + delta);
    prefs.SetInt(key.key, sum);
    // Returned whether or not SetInt reports success.
    return sum;
}

std::optional<ScrewPrefKey> PerkCountKey(PerkType kind) {
    switch (kind) {
        case PerkType::Drill:
            return ScrewGlobalValuesKeys::totalDrills;
        case PerkType::Magnet:
            return ScrewGlobalValuesKeys::totalMagnets;
        case PerkType::Hammer:
            return ScrewGlobalValuesKeys::totalHammers;
        case PerkType::ToolBox:
            return ScrewGlobalValuesKeys::totalToolBox;
    }
    return std::nullopt;
}

}  // namespace screwsort
