// The two factories of the service bundle.
#include "platform/Services.h"

namespace platform {

// Fills one Services bundle with concrete implementations. The desktop factory picks its adverts
// from the config and gives preferences, analytics, crash reports and the device the same data
// folder, while the test factory takes no config and uses memory and scripted variants.
Services MakeDesktopServices(const DesktopServicesConfig& config) {
    Services s;
    s.prefs = OpenPreferenceStore(config.dataDir, config.prefs);

    // kAuto follows the headless flag: headless true gives scripted adverts, false gives house
    // adverts. An explicit kScripted applies in both cases.
    const bool scripted =
        config.ads == AdsChoice::kScripted || (config.ads == AdsChoice::kAuto && config.headless);
    if (scripted) {
        auto ads = std::make_unique<ScriptedAdService>();
        // Taken before the move, which leaves the local empty. s.ads owns the object, so this
        // pointer dangles once s.ads is replaced.
        s.scriptedAds = ads.get();
        s.ads = std::move(ads);
    } else {
        auto ads = std::make_unique<HouseAdService>(config.houseAds);
        s.houseAds = ads.get();
        s.ads = std::move(ads);
    }

    s.analytics = std::make_unique<FileAnalytics>(config.dataDir);
    s.crashes = std::make_unique<SignalCrashReporter>(config.dataDir);

    DesktopDeviceConfig device;
    device.dataDir = config.dataDir;
    device.headless = config.headless;
    device.picturesDir = config.picturesDir;
    device.installedPackages = config.installedPackages;
    s.device = std::make_unique<DesktopDevice>(std::move(device));

    s.http = std::make_unique<CurlHttpClient>();
    return s;
}

Services MakeTestServices() {
    Services s;
    s.prefs = std::make_unique<MemoryPreferenceStore>();
    auto ads = std::make_unique<ScriptedAdService>();
    s.scriptedAds = ads.get();
    s.ads = std::move(ads);
    s.analytics = std::make_unique<MemoryAnalytics>();
    s.crashes = std::make_unique<ScriptedCrashReporter>();
    s.device = std::make_unique<ScriptedDevice>();
    s.http = std::make_unique<ScriptedHttpClient>();
    return s;
}

}  // namespace platform
