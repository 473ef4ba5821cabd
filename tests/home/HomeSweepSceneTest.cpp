// The hub as a careless player meets it: the back key while the day's gift shows, and the hub's
// pieces clear of each other whether or not the advert banner takes the bottom strip.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "tests/home/HomeHarness.h"

using namespace hometest;

namespace {

class Home_Sweep : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessValues(); }
    void TearDown() override { ResetProcessValues(); }
};

// An installed app whose age question was answered, with its banner shown or not.
platform::Services Answered(bool banner) {
    platform::Services s = platform::MakeTestServices();
    s.prefs->SetInt("AgeConsent", 1);
    if (s.scriptedAds) s.scriptedAds->SetAvailable(platform::AdKind::kBanner, banner);
    return s;
}

struct Box {
    float left, top, right, bottom;  // screen pixels, y down
};

std::optional<Box> ScreenBox(GameHarness& g, const std::string& path) {
    eng::GameObject* go = g.engine().Find(path);
    if (!go) return std::nullopt;
    auto* rt = go->GetComponent<eng::RectTransform>();
    std::optional<eng::Vec2> at = g.driver().screenPointOf(*go);
    if (!rt || !at) return std::nullopt;
    const eng::Vec2 s{rt->rect().w / 2, rt->rect().h / 2};
    return Box{at->x - s.x, at->y - s.y, at->x + s.x, at->y + s.y};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TEST_F(Home_Sweep, BackWhileTheDaysGiftShowsKeepsItAndOpensNoHiddenExitDialog) {
    // A player who came yesterday: today's gift is due.
    platform::Services s = Answered(false);
    s.prefs->SetInt("FirstDay_Reward", 1);
    s.prefs->SetString("PreviousDateTime", "02/28/2027 10:00:00");
    GameHarness g("Demo", 1, std::move(s));
    g.Ok("clock set 2027-03-01T10:00");
    g.Ok("scene Home");
    g.Ok("wait 1.5");
    ASSERT_TRUE(Active(g, "Canvas/DailyRewardPanel"));
    g.Ok("key back");
    g.Ok("wait 1");
    // The exit dialog would open under the gift, unseen, and a second back would be spent on it.
    EXPECT_FALSE(Active(g, "Canvas/ExitPanel"));
    EXPECT_TRUE(Active(g, "Canvas/DailyRewardPanel"));
    EXPECT_EQ(Scene(g), "Home");
    // Once claimed, back asks about leaving again.
    g.Ok("click Canvas/DailyRewardPanel/Box/Claim");
    g.Ok("wait 3");
    ASSERT_FALSE(Active(g, "Canvas/DailyRewardPanel"));
    g.Ok("key back");
    g.Ok("wait 0.5");
    EXPECT_TRUE(Active(g, "Canvas/ExitPanel"));
}

TEST_F(Home_Sweep, TheHubsPiecesStayClearOfEachOtherWithAndWithoutTheBanner) {
    for (const bool banner : {false, true}) {
        ResetProcessValues();
        GameHarness g("Home", 1, Answered(banner));
        g.Ok("wait 2.5");
        const float floor = banner ? 1920 - 150 : 1920;
        const char* pieces[] = {"Canvas/Title/Name", "Canvas/Title/Ribbon", "Canvas/ColoringCard",
                                "Canvas/NutSort",    "Canvas/MinigamePos",  "Canvas/Icons/Settings",
                                "Canvas/Icons/Music"};
        std::vector<Box> boxes;
        for (const char* p : pieces) {
            std::optional<Box> b = ScreenBox(g, p);
            ASSERT_TRUE(b) << p;
            EXPECT_GE(b->top, 0) << p;
            EXPECT_LE(b->bottom, floor + 0.5f) << p << (banner ? " with" : " without") << " the banner";
            boxes.push_back(*b);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << pieces[i] << " overlaps " << pieces[j]
                                                          << (banner ? " with" : " without") << " the banner";
        // The play button rides on the card's lower edge but clears the mode cards under it.
        std::optional<Box> play = ScreenBox(g, "Canvas/Play");
        ASSERT_TRUE(play);
        EXPECT_FALSE(Overlap(*play, boxes[3])) << "play over the nut card";
        EXPECT_FALSE(Overlap(*play, boxes[4])) << "play over the mini-game card";
    }
}

TEST_F(Home_Sweep, BackWhileTheAgeQuestionShowsOpensNoHiddenExitDialog) {
    GameHarness g("Home", 1, platform::MakeTestServices());  // a first start: the question comes
    g.Ok("wait 1.5");
    ASSERT_TRUE(Active(g, "Ads Scripts/AgeGate/AgePanel"));
    g.Ok("key back");
    g.Ok("wait 1");
    EXPECT_FALSE(Active(g, "Canvas/ExitPanel"));
    EXPECT_TRUE(Active(g, "Ads Scripts/AgeGate/AgePanel"));
    g.Ok("click \"Ads Scripts/AgeGate/AgePanel/Question/Box/AgeSelection/Option[1]\"");
    g.Ok("click \"Ads Scripts/AgeGate/AgePanel/Question/Box/Conform\"");
    g.Ok("wait 1.5");
    ASSERT_FALSE(Active(g, "Ads Scripts/AgeGate/AgePanel"));
    EXPECT_FALSE(Active(g, "Canvas/ExitPanel"));
    g.Ok("key back");
    g.Ok("wait 0.5");
    EXPECT_TRUE(Active(g, "Canvas/ExitPanel"));
}
