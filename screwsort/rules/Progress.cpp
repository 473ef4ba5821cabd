// The player's progress over the preference keys.
#include "screwsort/rules/Progress.h"

namespace screwsort {

namespace K = ScrewGlobalValuesKeys;

// Turns progress actions into reads, writes and additions on stored keys, holding no copy of the
// values, so a getter reflects what the store returns at that moment.
int Progress::Level() const { return ReadPref(prefs_, K::currLevel); }
void Progress::AdvanceLevel() { AddPref(prefs_, K::currLevel, 1); }
void Progress::StepBackLevel() { AddPref(prefs_, K::currLevel, -1); }

int Progress::Coins() const { return ReadPref(prefs_, K::totalCoins); }
void Progress::AddCoins(std::int64_t coins) { AddPref(prefs_, K::totalCoins, coins); }
bool Progress::SpendCoins(int price) {
    // The check must come first: AddPref stops at the key's minimum, so taking 15 from 10 would
    // store 0 instead of failing.
    if (Coins() < price) return false;
    AddPref(prefs_, K::totalCoins, -std::int64_t{price});
    return true;
}

int Progress::PerkCount(PerkType kind) const {
    const auto key = PerkCountKey(kind);
    return key ? ReadPref(prefs_, *key) : -1;
}
void Progress::SetPerkCount(PerkType kind, int count) {
    // A kind without a key is silently ignored here and in AddPerks.
    if (const auto key = PerkCountKey(kind)) WritePref(prefs_, *key, count);
}
void Progress::AddPerks(PerkType kind, int count) {
    if (const auto key = PerkCountKey(kind)) AddPref(prefs_, *key, count);
}

int Progress::PlayCount() const { return ReadPref(prefs_, K::playCount); }
void Progress::SetPlayCount(int count) { WritePref(prefs_, K::playCount, count); }
void Progress::CountPlay() { AddPref(prefs_, K::playCount, 1); }

}  // namespace screwsort
