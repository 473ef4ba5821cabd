// The platform services on Android phones, behind the same interfaces as on desktop.
//
// Everything that needs the Java side (intents, the package manager, MediaStore,
// HTTP) goes through JavaBridge. On a phone it is JniBridge (JNI calls into the
// app's PlatformBridge class); elsewhere it is a double, so the C++ half of every
// service builds and is tested on desktop. The preference store is the same
// SQLite store as on desktop, in the app's files folder.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Services.h"

namespace platform {

// One HTTP answer from the Java side. status 0 with `error` set when no response came.
struct JavaHttpAnswer {
    long status = 0;
    std::string body;
    HttpError error = HttpError::kNone;
    std::string errorText;
};

// The Java calls. Each returns false (or an empty list) when Java refused or failed; the
// reason is in the phone's log.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // Intent.ACTION_VIEW on the address (store pages, web links, mail).
    virtual bool StartView(const std::string& address) = 0;
    // Intent.ACTION_SEND of the PNG at `path` (inside the share folder the FileProvider serves).
    virtual bool StartShare(const std::string& path, const std::string& subject, const std::string& text) = 0;
    // Copies the PNG at `path` into MediaStore under Pictures/<album>/<fileName>.
    virtual bool InsertIntoGallery(const std::string& path, const std::string& album,
                                   const std::string& fileName) = 0;
    // Package names the package manager lists (launchable apps: the manifest's <queries>).
    virtual std::vector<std::string> InstalledPackages() = 0;
    virtual JavaHttpAnswer HttpGet(const std::string& url, const HttpOptions& options) = 0;
};

// The app's folders the activity reports.
struct AndroidFolders {
    std::string files;  // Context.getFilesDir(): preferences, analytics, crash reports
    std::string cache;  // Context.getCacheDir(): shared images (the FileProvider's "share/" path)
};

// Links, share, gallery and installed apps through the bridge.
class AndroidDevice final : public Device {
public:
    AndroidDevice(AndroidFolders folders, JavaBridge& bridge)
        : folders_(std::move(folders)), bridge_(bridge) {}

    bool OpenLink(const std::string& address) override;
    ShareResult ShareImage(const std::vector<std::uint8_t>& png, const std::string& fileName,
                           const std::string& subject, const std::string& text) override;
    GalleryResult SaveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                const std::string& fileName) override;
    std::vector<std::string> InstalledPackages() const override { return bridge_.InstalledPackages(); }
    nlohmann::json Recorded() const override { return recorder_.Json(); }

    // Where shared images are written: <cache>/share (res/xml/file_paths.xml names it).
    std::string ShareFolder() const { return folders_.cache + "/share"; }

private:
    AndroidFolders folders_;
    JavaBridge& bridge_;
    Recorder recorder_;
};

// HTTP through java.net.HttpURLConnection (the NDK has no curl); only http and https leave.
class AndroidHttpClient final : public HttpClient {
public:
    explicit AndroidHttpClient(JavaBridge& bridge) : bridge_(bridge) {}
    using HttpClient::Get;
    HttpResult Get(const std::string& url, const HttpOptions& options) override;

private:
    JavaBridge& bridge_;
};

// Advert and analytics providers are pluggable: a factory per kind, the house adverts and the
// file analytics when none is given.
struct AndroidServicesConfig {
    AndroidFolders folders;
    std::function<std::unique_ptr<AdService>()> makeAds;
    std::function<std::unique_ptr<Analytics>(const std::string& filesDir)> makeAnalytics;
    HouseAdSettings houseAds;
    SqliteStoreOptions prefs;
};

// `bridge` must outlive the services.
Services MakeAndroidServices(const AndroidServicesConfig& config, JavaBridge& bridge);

// The JNI bridge on a phone; null elsewhere (there is no Java there).
JavaBridge* PhoneBridge();
// The app's folders as the activity reports them; empty elsewhere.
AndroidFolders PhoneFolders();

// A bridge that only records (desktop runs of the phone entry point, tests).
class RecordingJavaBridge final : public JavaBridge {
public:
    bool StartView(const std::string& address) override;
    bool StartShare(const std::string& path, const std::string& subject, const std::string& text) override;
    bool InsertIntoGallery(const std::string& path, const std::string& album,
                           const std::string& fileName) override;
    std::vector<std::string> InstalledPackages() override { return installed; }
    JavaHttpAnswer HttpGet(const std::string& url, const HttpOptions& options) override;

    // What each call received, in order: {"call":"view","address":...}, ...
    nlohmann::json calls = nlohmann::json::array();
    std::vector<std::string> installed;
    bool answer = true;  // what the Java calls report
    JavaHttpAnswer http{0, "", HttpError::kConnect, "no network in the double"};
};

}  // namespace platform
