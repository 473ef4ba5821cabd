// App-wide settings over the preference store, and the persistent objects made once.
#include <gtest/gtest.h>

#include "frame/GlobalValues.h"
#include "tests/frame/StubScreens.h"

using frame::GlobalValues;

namespace {

// Checks the static settings accessors against the preference store, and that the persistent
// objects are made once and start adverts only with consent. An accessor called without an
// argument reads and one called with an argument writes. The accessors take no store, so a harness
// is built before they are used. The "pref" commands reach the same values by key, which lets a
// test check one side against the other.
TEST(Frame_Settings, AFreshInstallReadsTheDefaults) {
    testsupport::GameHarness game("Demo", 1, platform::MakeTestServices());
    EXPECT_TRUE(GlobalValues::isSoundOn());
    EXPECT_TRUE(GlobalValues::isMusicOn());
    EXPECT_TRUE(GlobalValues::isHapticsOn());
    EXPECT_TRUE(GlobalValues::ShowTutorial());
    EXPECT_EQ(GlobalValues::CurrentAge(), 18);
    EXPECT_EQ(GlobalValues::AgeConsent(), 0);
    EXPECT_EQ(GlobalValues::jumpToIndex(), 0);
    EXPECT_EQ(GlobalValues::TotalImagesCompleted(), 0);
    EXPECT_EQ(GlobalValues::userContry(), "");
}

TEST(Frame_Settings, BooleansAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
    testsupport::GameHarness game("Demo");
    struct Case {
        const char* stored;
        bool reads;
    };
    // Only a stored 1 counts as true. The cases 2 and -1 would fail if the accessor merely tested
    // for nonzero.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"2", false}, Case{"-1", false}}) {
        game.Ok(std::string("pref set isSoundOn int ") + c.stored);
        EXPECT_EQ(GlobalValues::isSoundOn(), c.reads) << c.stored;
    }
    GlobalValues::isHapticsOn(false);
    // The key differs from the accessor's name: isHapticsOn is kept under isVibrationOn, so a
    // lookup by the accessor's name would miss it.
    EXPECT_EQ(game.Ok("pref get isVibrationOn")["value"], 0);
    GlobalValues::isMusicOn(true);
    EXPECT_EQ(game.Ok("pref get isMusicOn")["value"], 1);
}

TEST(Frame_Settings, WritesReachTheStoreAtOnceAndReadsAreNeverCached) {
    testsupport::GameHarness game("Demo");
    GlobalValues::TotalImagesCompleted(3);
    EXPECT_EQ(game.Ok("pref get TotalImagesCompleted")["value"], 3);
    // This write goes around the accessor, so a value of 3 remembered from the earlier call would
    // show up in the next check.
    game.Ok("pref set TotalImagesCompleted int 7");
    EXPECT_EQ(GlobalValues::TotalImagesCompleted(), 7);
    GlobalValues::userContry("Default");
    EXPECT_EQ(game.Ok("pref get userContry")["value"], "Default");
}

TEST(Frame_PersistentObjects, MadeOnceHoweverOftenTheFirstScreenLoads) {
    testsupport::GameHarness game("Demo");
    framestub::RegisterStubScreens(game.engine());
    game.Ok("scene StubHome");
    game.Ok("scene Demo");
    // StubHome is built a second time here, and each build asks for the persistent objects again.
    // The count of one per name shows that the second request made no duplicates.
    game.Ok("scene StubHome");
    EXPECT_FALSE(GlobalValues::isFirstTime);
    for (const char* name : {"Sound Manager", "Ads Scripts", "DontDestroyPanels", "LoadingOverlay"})
        EXPECT_EQ(game.engine().FindByName(name, true).size(), 1u) << name;
}

TEST(Frame_PersistentObjects, AdvertsStartOnlyAfterTheAgeAnswer) {
    for (int consent : {0, 1}) {
        platform::Services services = platform::MakeTestServices();
        // The answer goes into the store before the harness takes the services over, so it is
        // already there when the game starts. Each pass gets fresh services, so the run with 0
        // leaves nothing behind for the run with 1.
        services.prefs->SetInt("AgeConsent", consent);
        testsupport::GameHarness game("Demo", 1, std::move(services));
        game.Ok("frames 3");
        EXPECT_EQ(game.services().ads->IsStarted(), consent == 1) << consent;
        EXPECT_EQ(framestub::Field(game, "Ads Scripts", "AdManager", "analyticsStatus"), "available");
        EXPECT_TRUE(game.services().analytics->CollectionEnabled());
    }
}

}  // namespace
