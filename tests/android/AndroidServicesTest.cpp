// The phone's services with a recording Java bridge: what reaches Java, what stays in the
// app's folders, and the bundle's providers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/Android.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Runs the Android services against temporary folders and a bridge that records each call as JSON
// and replies with whatever the test put in answer or http. The tests compare those records with
// the files on disk, which shows both what was passed on to Java and what was stopped before it.
// SetUp makes a new root for every test and TearDown deletes it, so nothing carries over between
// tests.
struct Folders : ::testing::Test {
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "droid-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the writable buffer of t and not a
        // literal.
        root = mkdtemp(t.data());
        folders = {root + "/files", root + "/cache"};
        fs::create_directories(folders.files);
        fs::create_directories(folders.cache);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string root;
    platform::AndroidFolders folders;
    platform::RecordingJavaBridge bridge;
};

// Only the start resembles a PNG; the tests compare these bytes and never decode them as a
// picture.
const std::vector<std::uint8_t> kPng = {0x89, 'P', 'N', 'G', 1, 2, 3};

}  // namespace

TEST_F(Folders, LinksReachJavaOnlyWithAnAllowedScheme) {
    platform::AndroidDevice device(folders, bridge);
    EXPECT_TRUE(device.OpenLink("market://details?id=com.example.game"));
    EXPECT_TRUE(device.OpenLink("https://example.com/page"));
    for (const char* refused :
         {"javascript:alert(1)", "file:///data/data/x", "content://x/y", "intent:#Intent;end", ""})
        EXPECT_FALSE(device.OpenLink(refused)) << refused;
    // Seven links were tried and two recorded, so the refused ones never reached the bridge. The
    // assert also guards the index into calls below.
    ASSERT_EQ(bridge.calls.size(), 2u);
    EXPECT_EQ(bridge.calls[0], (json{{"call", "view"}, {"address", "market://details?id=com.example.game"}}));
    bridge.answer = false;  // no app takes the intent
    EXPECT_FALSE(device.OpenLink("https://example.com/"));
    // A link that no app takes is still recorded by the device, with opened set to false.
    EXPECT_FALSE(device.Recorded().back()["opened"].get<bool>());
}

TEST_F(Folders, ShareWritesIntoTheProvidersFolderAndHandsJavaThatPath) {
    platform::AndroidDevice device(folders, bridge);
    // The name tries to climb two levels from cache/share into files, where the preferences
    // database lives.
    platform::ShareResult r =
        device.ShareImage(kPng, "../../files/preferences.sqlite3", "My picture", "Look 🎨");
    ASSERT_TRUE(r.ok);
    // A caller's name cannot climb out of the share folder into the files folder.
    EXPECT_EQ(fs::path(r.path).parent_path(), fs::path(folders.cache) / "share");
    EXPECT_FALSE(fs::exists(fs::path(folders.files) / "preferences.sqlite3"));
    std::ifstream in(r.path, std::ios::binary);
    // Reads the shared file back in binary, to show that the image bytes arrive unchanged.
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), kPng);
    EXPECT_EQ(bridge.calls.back(),
              (json{{"call", "share"}, {"path", r.path}, {"subject", "My picture"}, {"text", "Look 🎨"}}));

    EXPECT_FALSE(device.ShareImage({}, "a.png", "s", "t").ok);  // nothing to share: Java is not asked
    bridge.answer = false;
    EXPECT_FALSE(device.ShareImage(kPng, "a.png", "s", "t").ok);
    // Two calls: the first share and the one Java turned down. The empty image in between added
    // none.
    EXPECT_EQ(bridge.calls.size(), 2u);
}

TEST_F(Folders, GalleryStagesTheFileForMediaStoreAndRemovesIt) {
    platform::AndroidDevice device(folders, bridge);
    // The album name carries a slash and dots; the slash must become an underscore so that the
    // album stays a single folder name.
    platform::GalleryResult r = device.SaveToGallery(kPng, "Torvix/..", "pic.png");
    EXPECT_TRUE(r.granted);
    EXPECT_TRUE(r.saved);
    const json call = bridge.calls.back();
    EXPECT_EQ(call["album"], "Torvix_..");  // one folder level, never a climb
    EXPECT_EQ(call["fileName"], "pic.png");
    // The path was valid only during the call: Java has to copy the file before it returns.
    EXPECT_FALSE(fs::exists(call["path"].get<std::string>()));  // the staged copy is gone
    EXPECT_EQ(r.path, "Pictures/Torvix_../pic.png");

    bridge.answer = false;  // MediaStore refused
    EXPECT_FALSE(device.SaveToGallery(kPng, "Torvix", "pic.png").saved);
    EXPECT_FALSE(device.Recorded().back()["saved"].get<bool>());
}

TEST_F(Folders, HttpGoesOverJavaOnlyForWebAddressesWithinTheCap) {
    platform::AndroidHttpClient http(bridge);
    EXPECT_EQ(http.Get("file:///etc/passwd").error, platform::HttpError::kInvalidUrl);
    // The address is rejected in C++, before any call is made.
    EXPECT_TRUE(bridge.calls.empty());

    bridge.http = {200, R"({"country":"DE"})", platform::HttpError::kNone, ""};
    platform::HttpResult ok = http.Get("https://example.com/country");
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.body, R"({"country":"DE"})");

    platform::HttpOptions small;
    // The body set above is 16 bytes, well over this cap of 4. The result must be an error with no
    // body, not the first 4 bytes.
    small.maxBodyBytes = 4;
    platform::HttpResult big = http.Get("https://example.com/country", small);
    EXPECT_EQ(big.error, platform::HttpError::kTooLarge);
    EXPECT_TRUE(big.body.empty());

    bridge.http = {0, "", platform::HttpError::kTimeout, "timeout"};
    EXPECT_EQ(http.Get("http://example.com/").error, platform::HttpError::kTimeout);
}

TEST_F(Folders, BundleKeepsPreferencesInTheFilesFolderAndTakesPluggedProviders) {
    {
        // No provider factories are plugged in here, so the bundle falls back on its defaults. The
        // inner scope destroys the services before the second bundle opens the same preferences
        // file.
        platform::Services s =
            platform::MakeAndroidServices(platform::AndroidServicesConfig{folders, {}, {}, {}, {}}, bridge);
        ASSERT_NE(s.houseAds, nullptr);  // house adverts unless another provider is plugged in
        // houseAds is a plain pointer to the object that ads owns, so it must not outlive the
        // bundle.
        EXPECT_EQ(s.ads.get(), s.houseAds);
        EXPECT_TRUE(s.prefs->SetInt("TotalCoins", 42));
        EXPECT_TRUE(s.prefs->Status().persistent);
        s.device->OpenLink("https://example.com/");
        EXPECT_EQ(bridge.calls.back()["call"], "view");
    }
    EXPECT_TRUE(fs::exists(fs::path(folders.files) / "preferences.sqlite3"));

    bool analyticsMade = false;
    platform::AndroidServicesConfig c;
    c.folders = folders;
    c.makeAds = [] { return std::make_unique<platform::ScriptedAdService>(); };
    c.makeAnalytics = [&](const std::string& dir) {
        // The factory is handed the files folder; the flag proves both that it ran and that it got
        // this path.
        analyticsMade = dir == folders.files;
        return std::make_unique<platform::MemoryAnalytics>();
    };
    platform::Services s = platform::MakeAndroidServices(c, bridge);
    EXPECT_EQ(s.prefs->GetInt("TotalCoins", 0), 42);  // the same store as before
    // With another advert provider plugged in, there is no house advert object to point to.
    EXPECT_EQ(s.houseAds, nullptr);
    EXPECT_NE(dynamic_cast<platform::ScriptedAdService*>(s.ads.get()), nullptr);
    EXPECT_TRUE(analyticsMade);
}
