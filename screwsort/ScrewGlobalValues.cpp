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
    void SetInt(std::string_view key, std::int32_t value) override { platform::Prefs().SetInt(key, value); }
};

int Get(const ScrewPrefKey& k) { return ReadPref(ScrewGlobalValues::Prefs(), k); }
void Set(const ScrewPrefKey& k, int v) { WritePref(ScrewGlobalValues::Prefs(), k, v); }
}  // namespace

IScrewPrefs& ScrewGlobalValues::Prefs() {
    static PlatformPrefs prefs;
    return prefs;
}

int ScrewGlobalValues::currLevel() { return Get(K::currLevel); }
void ScrewGlobalValues::currLevel(int v) { Set(K::currLevel, v); }
int ScrewGlobalValues::totalCoins() { return Get(K::totalCoins); }
void ScrewGlobalValues::totalCoins(int v) { Set(K::totalCoins, v); }
int ScrewGlobalValues::totalDrills() { return Get(K::totalDrills); }
void ScrewGlobalValues::totalDrills(int v) { Set(K::totalDrills, v); }
int ScrewGlobalValues::totalMagnets() { return Get(K::totalMagnets); }
void ScrewGlobalValues::totalMagnets(int v) { Set(K::totalMagnets, v); }
int ScrewGlobalValues::totalHammers() { return Get(K::totalHammers); }
void ScrewGlobalValues::totalHammers(int v) { Set(K::totalHammers, v); }
int ScrewGlobalValues::totalToolBox() { return Get(K::totalToolBox); }
void ScrewGlobalValues::totalToolBox(int v) { Set(K::totalToolBox, v); }
int ScrewGlobalValues::currentReward() { return Get(K::currentReward); }
void ScrewGlobalValues::currentReward(int v) { Set(K::currentReward, v); }
int ScrewGlobalValues::isProgressAssigined() { return Get(K::isProgressAssigined); }
void ScrewGlobalValues::isProgressAssigined(int v) { Set(K::isProgressAssigined, v); }
int ScrewGlobalValues::isProgressAssiginedLevelNumber() { return Get(K::isProgressAssiginedLevelNumber); }
void ScrewGlobalValues::isProgressAssiginedLevelNumber(int v) { Set(K::isProgressAssiginedLevelNumber, v); }
int ScrewGlobalValues::playCount() { return Get(K::playCount); }
void ScrewGlobalValues::playCount(int v) { Set(K::playCount, v); }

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
