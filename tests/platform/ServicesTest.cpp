// The service bundle's two factories.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Services.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using platform_test::LogCapture;
using platform_test::TempDir;

// Builds bundles with the two factories and probes them through their service pointers, so a
// member wired to the wrong kind of service fails an expectation. The scriptedAds and houseAds
// pointers tell which advert service stands behind ads. The desktop tests declare LogCapture and
// TempDir before the bundle, so the bundle is destroyed first, while its folder and log sink still
// exist. The last test replaces the shared log sink itself and puts the default back.
TEST(PlatformServices, TestBundleIsAllDoublesInMemory) {
    auto s = platform::MakeTestServices();
    ASSERT_TRUE(s.prefs && s.ads && s.analytics && s.crashes && s.device && s.http);
    ASSERT_NE(s.scriptedAds, nullptr);
    EXPECT_EQ(s.houseAds, nullptr);
    // The cast to the base comes first because a base's address may differ from the derived
    // object's. Equality shows that commands given to scriptedAds reach the service that ads
    // answers from.
    EXPECT_EQ(static_cast<platform::AdService*>(s.scriptedAds), s.ads.get());
    EXPECT_TRUE(s.prefs->SetInt("Coins", 3));
    EXPECT_EQ(s.prefs->GetInt("Coins", 0), 3);
    EXPECT_EQ(s.scriptedAds->Command({"set", "rewarded", "no"})["ok"], true);
    EXPECT_FALSE(s.ads->IsRewardedAvailable());
    s.crashes->Start();
    EXPECT_TRUE(s.crashes->IsStarted());
}

TEST(PlatformServices, HeadlessDesktopBundleScriptsAdvertsAndRecordsLinks) {
    LogCapture log;
    TempDir dir;
    platform::DesktopServicesConfig config;
    config.dataDir = dir / "data";
    config.headless = true;
    auto s = platform::MakeDesktopServices(config);
    ASSERT_NE(s.scriptedAds, nullptr);
    EXPECT_TRUE(s.prefs->Status().persistent);
    EXPECT_TRUE(s.prefs->SetString("ActiveMiniGame", "Torvix"));
    EXPECT_TRUE(fs::exists(dir / "data/preferences.sqlite3"));
    EXPECT_TRUE(s.device->OpenLink("https://example.com"));
    EXPECT_EQ(s.device->Recorded().size(), 1u);
    s.analytics->SetCollectionEnabled(true);
    s.analytics->LogEvent("Age", {{"AgeRange", 2}});
    EXPECT_TRUE(fs::exists(dir / "data/analytics.jsonl"));
}

TEST(PlatformServices, WindowedDesktopBundleUsesHouseAdverts) {
    LogCapture log;
    TempDir dir;
    platform::DesktopServicesConfig config;
    config.dataDir = dir.path();
    // Only rewarded adverts are switched off, so the differing answers below show that the setting
    // does not spill over to interstitials.
    config.houseAds.rewarded.available = false;
    auto s = platform::MakeDesktopServices(config);
    ASSERT_NE(s.houseAds, nullptr);
    EXPECT_EQ(s.scriptedAds, nullptr);
    s.ads->Start({});
    s.ads->Tick(0);
    EXPECT_FALSE(s.ads->IsRewardedAvailable());
    EXPECT_TRUE(s.ads->IsInterstitialAvailable());
}

TEST(PlatformLog, SinkReceivesLinesAndDefaultComesBack) {
    std::vector<std::pair<int, std::string>> got;
    platform::SetLogSink([&](int level, const std::string& line) { got.emplace_back(level, line); });
    platform::LogWarning("one");
    platform::Log(platform::kLogError, "two");
    // An empty function restores the default sink. The next line must therefore miss `got`, which
    // leaves two entries from three log calls.
    platform::SetLogSink({});
    platform::LogInfo("to stderr");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::pair<int, std::string>{platform::kLogWarning, "one"}));
    EXPECT_EQ(got[1].first, platform::kLogError);
}
