// The phone's service bundle: the SQLite store in the files folder, house adverts and file
// analytics unless the app plugs in other providers, the bridge for the device and HTTP.
#include "platform/Android.h"

namespace platform {

// Assembles the bundle from the config, with the same bridge serving both the device and the HTTP
// client. Provider hooks run first and built-in services fill what they leave empty. The recording
// bridge below stands in for Java by logging calls and returning preset answers.
Services MakeAndroidServices(const AndroidServicesConfig& config, JavaBridge& bridge) {
    Services s;
    s.prefs = OpenPreferenceStore(config.folders.files, config.prefs);
    if (config.makeAds) s.ads = config.makeAds();
    // Covers both a missing hook and one that returned null. houseAds is set only on this path, so
    // it does not point at a plugged-in provider.
    if (!s.ads) {
        auto house = std::make_unique<HouseAdService>(config.houseAds);
        s.houseAds = house.get();
        s.ads = std::move(house);
    }
    if (config.makeAnalytics) s.analytics = config.makeAnalytics(config.folders.files);
    if (!s.analytics) s.analytics = std::make_unique<FileAnalytics>(config.folders.files);
    s.crashes = std::make_unique<SignalCrashReporter>(config.folders.files);
    s.device = std::make_unique<AndroidDevice>(config.folders, bridge);
    s.http = std::make_unique<AndroidHttpClient>(bridge);
    return s;
}

// The view, share and gallery calls return the same answer field, so one setting makes all three
// succeed or fail.
bool RecordingJavaBridge::StartView(const std::string& address) {
    calls.push_back({{"call", "view"}, {"address", address}});
    return answer;
}

bool RecordingJavaBridge::StartShare(const std::string& path, const std::string& subject,
                                     const std::string& text) {
    calls.push_back({{"call", "share"}, {"path", path}, {"subject", subject}, {"text", text}});
    return answer;
}

bool RecordingJavaBridge::InsertIntoGallery(const std::string& path, const std::string& album,
                                            const std::string& fileName) {
    calls.push_back({{"call", "gallery"}, {"path", path}, {"album", album}, {"fileName", fileName}});
    return answer;
}

// Only the url is logged; the options are ignored, so a preset body over the cap comes back whole.
JavaHttpAnswer RecordingJavaBridge::HttpGet(const std::string& url, const HttpOptions&) {
    calls.push_back({{"call", "http"}, {"url", url}});
    return http;
}

}  // namespace platform
