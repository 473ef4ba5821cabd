// The progress store over the platform's preference store.
#include "screwsort/ScrewGlobalValues.h"

#include <cmath>

#include "platform/Current.h"

namespace screwsort {

namespace {
namespace K = ScrewGlobalValuesKeys;

// Reaches the store of this run at every call, so a test that swaps services sees its own.
class PlatformPrefs final : public IScrewPrefs {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        return platform::Prefs().GetInt(key, defaultValue);
    }
    bool SetInt(std::string_view key, std::int32_t value) override {
        return platform::Prefs().SetInt(key, value);
    }
};

int Get(const ScrewPrefKey& k) { return ReadPref(ScrewGlobalValues::Prefs(), k); }
bool Set(const ScrewPrefKey& k, int v) { return WritePref(ScrewGlobalValues::Prefs(), k, v); }
}  // namespace

IScrewPrefs& ScrewGlobalValues::Prefs() {
    static PlatformPrefs prefs;
    return prefs;
}

int ScrewGlobalValues::currLevel() { return Get(K::currLevel); }
bool ScrewGlobalValues::currLevel(int v) { return Set(K::currLevel, v); }
int ScrewGlobalValues::totalCoins() { return Get(K::totalCoins); }
bool ScrewGlobalValues::totalCoins(int v) { return Set(K::totalCoins, v); }
int ScrewGlobalValues::totalDrills() { return Get(K::totalDrills); }
bool ScrewGlobalValues::totalDrills(int v) { return Set(K::totalDrills, v); }
int ScrewGlobalValues::totalMagnets() { return Get(K::totalMagnets); }
bool ScrewGlobalValues::totalMagnets(int v) { return Set(K::totalMagnets, v); }
int ScrewGlobalValues::totalHammers() { return Get(K::totalHammers); }
bool ScrewGlobalValues::totalHammers(int v) { return Set(K::totalHammers, v); }
int ScrewGlobalValues::totalToolBox() { return Get(K::totalToolBox); }
bool ScrewGlobalValues::totalToolBox(int v) { return Set(K::totalToolBox, v); }
int ScrewGlobalValues::currentReward() { return Get(K::currentReward); }
bool ScrewGlobalValues::currentReward(int v) { return Set(K::currentReward, v); }
int ScrewGlobalValues::isProgressAssigined() { return Get(K::isProgressAssigined); }
bool ScrewGlobalValues::isProgressAssigined(int v) { return Set(K::isProgressAssigined, v); }
int ScrewGlobalValues::isProgressAssiginedLevelNumber() { return Get(K::isProgressAssiginedLevelNumber); }
bool ScrewGlobalValues::isProgressAssiginedLevelNumber(int v) {
    return Set(K::isProgressAssiginedLevelNumber, v);
}
int ScrewGlobalValues::playCount() { return Get(K::playCount); }
bool ScrewGlobalValues::playCount(int v) { return Set(K::playCount, v); }

ColorTable& ScrewGlobalValues::colorCodes() {
    static ColorTable table = DefaultColorCodes();
    return table;
}

eng::Color ScrewGlobalValues::ColorOf(ColorName c) { return ToColor(LookUp(colorCodes(), c)); }

void ScrewGlobalValues::GameManagerToGlobalValues(const std::vector<Rgba>& color) {
    MergeScenePalette(colorCodes(), color);
}

eng::Color ToColor(Rgba c) { return eng::Color::RGB8(c.r, c.g, c.b, c.a); }

Rgba ToRgba(eng::Color c) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(eng::Clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace screwsort
