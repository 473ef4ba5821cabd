// The progress store over the platform's preference store.
#include "screwsort/ScrewGlobalValues.h"

#include <cmath>

#include "platform/Current.h"

namespace screwsort {

namespace {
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
}  // namespace

// Built on the first call, so progress(), which is constructed over this reference, gets a
// finished store whichever of the two is asked for first.
IScrewPrefs& ScrewGlobalValues::Prefs() {
    static PlatformPrefs prefs;
    return prefs;
}

int StoredValue::operator()() const { return ReadPref(ScrewGlobalValues::Prefs(), key); }
bool StoredValue::operator()(int v) const { return WritePref(ScrewGlobalValues::Prefs(), key, v); }

Progress& ScrewGlobalValues::progress() {
    static Progress progress(Prefs());
    return progress;
}

// Hands out the one shared table by reference, so the merge in GameManagerToGlobalValues changes
// what ColorOf returns from then on, while colours already copied into sprites keep their old
// value.
ColorTable& ScrewGlobalValues::colorCodes() {
    static ColorTable table = DefaultColorCodes();
    return table;
}

eng::Color ScrewGlobalValues::ColorOf(ColorName c) { return ToColor(LookUp(colorCodes(), c)); }

void ScrewGlobalValues::GameManagerToGlobalValues(const std::vector<Rgba>& color) {
    MergeScenePalette(colorCodes(), color);
}

eng::Color ToColor(Rgba c) { return eng::Color::RGB8(c.r, c.g, c.b, c.a); }

// The clamp comes before the cast because a channel above 1 would wrap in eight bits. Rounding is
// to nearest: 0.5 gives 127.5 and is stored as 128.
Rgba ToRgba(eng::Color c) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(eng::Clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace screwsort
