// Typed access to the screw puzzle's stored values.
#include "screwsort/rules/ScrewPrefs.h"

namespace screwsort {

std::int32_t ReadPref(const IScrewPrefs& prefs, const ScrewPrefKey& key) {
    return prefs.GetInt(key.key, key.defaultValue);
}

bool WritePref(IScrewPrefs& prefs, const ScrewPrefKey& key, std::int32_t value) {
    return prefs.SetInt(key.key, value);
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
