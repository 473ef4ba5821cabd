// The picture list as a careless player meets it: the back key on its panels closes the panel
// and leaves the player on the list; with nothing open it goes home.
#include <gtest/gtest.h>

#include "colouring/list/ListManager.h"
#include "frame/GlobalValues.h"
#include "tests/colouring/ColoringSupport.h"

namespace colouringtest {
namespace {

using colouring::ListManager;

bool Active(GameHarness& g, const std::string& path) {
    json a = g.Run("dump " + path + " 0");
    return a.value("ok", false) && a["roots"][0].value("activeInHierarchy", false);
}

void AwaitList(GameHarness& g) {
    for (int i = 0; i < 600 && !(ListManager::instance && ListManager::instance->ready()); ++i)
        g.Run("frames 1");
    ASSERT_TRUE(ListManager::instance && ListManager::instance->ready());
    g.Ok("frames 2");
}

TEST(ListSweep, BackClosesTheOpenPanelFirstThenGoesHome) {
    frame::GlobalValues::Country = "Default";
    platform::Services s = testsupport::AnsweredServices();
    s.prefs->SetInt("ShowTutorial", 0);
    GameHarness g("List", 1, std::move(s));
    AwaitList(g);
    // Picture 79 is locked: its cell opens the unlock offer.
    g.Ok("click Canvas/Viewport/Content/79");
    g.Ok("wait 0.8");
    ASSERT_TRUE(Active(g, "Panels/UnlockPanel"));
    g.Run("events");
    g.Ok("key back");
    g.Ok("wait 1");
    EXPECT_FALSE(Active(g, "Panels/UnlockPanel"));
    EXPECT_EQ(g.engine().activeSceneName(), "List");
    const json events = g.Ok("events")["events"];
    for (const json& e : events) EXPECT_NE(e.value("event", ""), "change started") << e.dump();
    g.Ok("key back");
    for (int i = 0; i < 300 && g.engine().activeSceneName() != "Home"; ++i) g.Run("frames 1");
    EXPECT_EQ(g.engine().activeSceneName(), "Home");
    frame::GlobalValues::Country.clear();
}

}  // namespace
}  // namespace colouringtest
