// All the platform services in one bundle, built in one call.
//
// MakeDesktopServices: the real ones, in the data folder the app resolved
// (XDG data dir or --data-dir). MakeTestServices: every double, in memory.
// The typed pointers beside the interfaces are set when that implementation
// is in use, for the driver (scripted adverts) and the app (the house-ad
// overlay it draws).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace platform {

struct Services {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<CrashReporter> crashes;
    std::unique_ptr<Device> device;
    std::unique_ptr<HttpClient> http;

    ScriptedAdService* scriptedAds = nullptr;  // set when ads is the scripted double
    HouseAdService* houseAds = nullptr;        // set when ads is the house-ad model
};

enum class AdsChoice {
    kAuto,  // headless: scripted, else house adverts
    kHouse,
    kScripted,
};

struct DesktopServicesConfig {
    std::string dataDir;    // required; created when missing
    bool headless = false;  // record links/shares instead of handing them to the system
    AdsChoice ads = AdsChoice::kAuto;
    HouseAdSettings houseAds;
    std::vector<std::string> installedPackages;
    std::string picturesDir;  // empty: XDG pictures folder
    SqliteStoreOptions prefs;
};

// Crash reporting is created, not started: the game starts it (Start()) in
// its start-up, which also switches analytics collection on.
Services MakeDesktopServices(const DesktopServicesConfig& config);

// Doubles only: memory preferences, scripted adverts, memory analytics (off
// until enabled, like the real one), a crash reporter that installs nothing,
// a scripted device and HTTP client.
Services MakeTestServices();

}  // namespace platform
