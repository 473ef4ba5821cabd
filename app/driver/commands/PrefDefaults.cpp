// Known defaults: the screw puzzle's keys from its own table, the app-wide ones as the frame's
// stores read them; the recorder overrides both with what the game actually asked for.
#include "app/driver/commands/PrefDefaults.h"

#include <map>
#include <string>

#include "screwsort/rules/ScrewPrefs.h"

namespace app {

namespace {

// Wraps another store and owns it. The three typed getters note the default they were given and
// then forward; the other calls forward untouched, so callers get the inner store's results.
class RecordingPrefs final : public platform::PreferenceStore {
public:
    // The inner store must not be null, since the forwarding calls use it unchecked;
    // WatchPrefDefaults tests for that first.
    explicit RecordingPrefs(std::unique_ptr<platform::PreferenceStore> inner) : inner_(std::move(inner)) {}
    std::int32_t GetInt(std::string_view key, std::int32_t d) override {
        // Noted whether or not the key is set, so the default is already known if the key is
        // deleted later.
        Note(key, d);
        return inner_->GetInt(key, d);
    }
    float GetFloat(std::string_view key, float d) override {
        Note(key, d);
        return inner_->GetFloat(key, d);
    }
    std::string GetString(std::string_view key, std::string_view d) override {
        // Copied into an owned string, because the record outlives the text the caller's view
        // points to.
        Note(key, std::string(d));
        return inner_->GetString(key, d);
    }
    std::optional<platform::PrefValue> GetValue(std::string_view key) override {
        return inner_->GetValue(key);
    }
    bool SetInt(std::string_view key, std::int32_t v) override { return inner_->SetInt(key, v); }
    bool SetFloat(std::string_view key, float v) override { return inner_->SetFloat(key, v); }
    bool SetString(std::string_view key, std::string_view v) override { return inner_->SetString(key, v); }
    bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
    void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
    void DeleteAll() override { inner_->DeleteAll(); }
    bool Save() override { return inner_->Save(); }
    std::vector<std::string> Keys() override { return inner_->Keys(); }
    platform::PreferenceStatus Status() const override { return inner_->Status(); }

    std::optional<platform::PrefValue> Recorded(std::string_view key) const {
        auto it = read_.find(key);
        if (it == read_.end()) return std::nullopt;
        return it->second;
    }

private:
    // The last read wins, even if its type differs: reading Coins with 10 and then with 0 leaves
    // 0. The key string is built only the first time a key is seen.
    void Note(std::string_view key, platform::PrefValue d) {
        auto it = read_.find(key);
        if (it == read_.end())
            read_.emplace(std::string(key), std::move(d));
        else
            it->second = std::move(d);
    }
    std::unique_ptr<platform::PreferenceStore> inner_;
    std::map<std::string, platform::PrefValue, std::less<>> read_;
};

const std::map<std::string, platform::PrefValue, std::less<>>& Declared() {
    // Built once, on the first call, and kept until the program ends, so references and iterators
    // into it stay valid.
    static const auto table = [] {
        std::map<std::string, platform::PrefValue, std::less<>> t;
        namespace K = screwsort::ScrewGlobalValuesKeys;
        // These go in first, and emplace keeps an existing entry, so a key repeated in the list
        // below would keep the puzzle's default.
        for (const screwsort::ScrewPrefKey& k :
             {K::currLevel, K::totalCoins, K::totalDrills, K::totalMagnets, K::totalHammers, K::totalToolBox,
              K::currentReward, K::isProgressAssigined, K::isProgressAssiginedLevelNumber, K::playCount})
            t.emplace(std::string(k.key), k.defaultValue);
        // App-wide settings (switches stored as 1/0) and the wallet.
        for (auto [key, value] :
             std::initializer_list<std::pair<const char*, std::int32_t>>{{"isSoundOn", 1},
                                                                         {"isMusicOn", 1},
                                                                         {"isVibrationOn", 1},
                                                                         {"ShowTutorial", 1},
                                                                         {"jumpToIndex", 0},
                                                                         {"TotalImagesCompleted", 0},
                                                                         {"remindLater", 0},
                                                                         {"refusedReview", 0},
                                                                         {"CurrentAge", 18},
                                                                         {"AgeConsent", 0},
                                                                         {"Coins", 10}})
            t.emplace(key, value);
        // Added apart from the list above, whose values are all 32-bit integers, because this
        // default is text.
        t.emplace("userContry", std::string());
        return t;
    }();
    return table;
}

}  // namespace

void WatchPrefDefaults(platform::Services& services) {
    // Call this before the game reads its preferences, as earlier reads are not recorded. A
    // pointer taken to the old store stays valid, since the wrapper owns that store, but reads
    // through it go unrecorded.
    if (services.prefs) services.prefs = std::make_unique<RecordingPrefs>(std::move(services.prefs));
}

std::optional<platform::PrefValue> PrefDefault(platform::PreferenceStore& prefs, std::string_view key) {
    // A store that was not wrapped fails the cast and goes straight to the declared table. With a
    // recorder, a default of 0 noted for Coins beats the declared 10.
    if (auto* rec = dynamic_cast<RecordingPrefs*>(&prefs))
        if (auto v = rec->Recorded(key)) return v;
    auto it = Declared().find(key);
    if (it == Declared().end()) return std::nullopt;
    return it->second;
}

}  // namespace app
