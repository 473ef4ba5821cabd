// The cross-promotion's rules and setting file, and the age list's arithmetic.
#include <gtest/gtest.h>

#include <set>

#include <fstream>
#include <sstream>
#include "frame/AgeScrollerController.h"
#include "frame/rules/CrossPromotion.h"

namespace {

TEST(Frame_CrossPromotionRules, CellCountAndTheStepToTheNextFreeApp) {
    // A zero as second argument gives no cells at all, while a zero as first argument still gives
    // one.
    EXPECT_EQ(frame::AdsCellCount(102, 8), 15);
    EXPECT_EQ(frame::AdsCellCount(0, 8), 1);
    EXPECT_EQ(frame::AdsCellCount(10, 0), 0);
    std::vector<bool> track(5, false);
    // True marks an app in use. From 0 the search passes 1 and 2 and stops at 3; from 4 it goes
    // past the end and finds 0.
    track[1] = track[2] = true;
    EXPECT_EQ(frame::NextFreeApp(track, 0), 3);
    EXPECT_EQ(frame::NextFreeApp(track, 4), 0) << "wraps";
    track = {true, true, true};
    // With every app taken the search has to end and hand back the index it began with, so a cell
    // keeps its app.
    EXPECT_EQ(frame::NextFreeApp(track, 1), 1) << "nothing free: stays";
}

TEST(Frame_CrossPromotionRules, TheShippedFileHoldsThirtySevenDistinctApps) {
    std::ifstream in(std::string(APP_DEFAULT_ASSETS) + "/ads/advertised_apps.json");
    ASSERT_TRUE(in) << "the build copies the setting file into its assets";
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    frame::AdvertisedApps apps = frame::ParseAdvertisedApps(text.str(), &errors);
    // No errors means that no entry was refused; the sets below then show that none appears twice,
    // by package or by name.
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(apps.apps.size(), 37u);
    std::set<std::string> packages, names;
    for (const auto& a : apps.apps) {
        packages.insert(a.package);
        names.insert(a.name);
    }
    EXPECT_EQ(packages.size(), 37u);
    EXPECT_EQ(names.size(), 37u);
    EXPECT_EQ(frame::StoreLink(apps, apps.apps[0].package),
              "https://play.google.com/store/apps/details?id=" + apps.apps[0].package);
}

TEST(Frame_CrossPromotionRules, EntriesThatCouldBendTheLinkAreLeftOut) {
    std::vector<std::string> errors;
    frame::AdvertisedApps a = frame::ParseAdvertisedApps(
        R"({"storeLink":"https://s/details?id=","apps":[{"package":"com.good.app","name":"Good"},
            {"package":"com.bad&x=1"},{"package":"a b"},{"name":"none"},{"package":"ok_2.app","color":"#10ff20"}]})",
        &errors);
    // Refused entries leave no gap, so "ok_2.app" moves up to index 1. Its digit and underscore
    // are allowed.
    ASSERT_EQ(a.apps.size(), 2u);
    EXPECT_EQ(a.apps[1].color, 0x10ff20u);
    // One error for each refused entry: the package with "&" and "=", the one with a space and the
    // one missing altogether. The count is taken before the next parse, which is given the same
    // vector.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_TRUE(frame::ParseAdvertisedApps("not json", &errors).apps.empty());
}

TEST(Frame_AgeList, JumpAndScrollPickTheEntry) {
    using C = frame::AgeScrollerController;
    // Entry 0 is the "--Select--" line, 14 to 17 are entries 1 to 4 and 18 is entry 5. Ages
    // outside the list end at the nearer end: 10 gives 0 and 40 gives 5.
    EXPECT_EQ(C::EntryForAge(0, 6), 0);
    EXPECT_EQ(C::EntryForAge(14, 6), 1);
    EXPECT_EQ(C::EntryForAge(18, 6), 5);
    EXPECT_EQ(C::EntryForAge(10, 6), 0) << "below the list: its top";
    EXPECT_EQ(C::EntryForAge(40, 6), 5);
    EXPECT_EQ(C::EntryAtScroll(1, 750, 6), 0);
    EXPECT_EQ(C::EntryAtScroll(1 - 200.0f / 750, 750, 6), 1);  // y 200: (200 - 62.5) / 125 = 1.1
    // At the bottom y is 750, and (750 - 62.5) / 125 = 5.5; the answer must still be 5, the last
    // of six entries.
    EXPECT_EQ(C::EntryAtScroll(0, 750, 6), 5);
}

}  // namespace
