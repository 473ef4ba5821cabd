// The daily reward as a player meets it on a screen that carries it: the panel once per new
// calendar day, the gift's coins through the wallet, nothing lost when the clock goes back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/media/render/Camera.h"
#include "frame/Animations.h"
#include "frame/DailyRewardView.h"
#include "frame/WalletView.h"
#include "frame/rules/DailyRewardRules.h"
#include "frame/ui/Kit.h"
#include "tests/frame/StubScreens.h"

using nlohmann::json;

namespace {

// A small screen with just what a claim goes through: the panel on the canvas, the animations and
// the wallet that receives the coins.
void BuildRewardScreen(eng::Engine& e) {
    e.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    eng::GameObject* canvas = frame::ui::ScreenCanvas(e, "Canvas", 0);
    canvas->AddComponent<frame::Animations>();
    frame::CreateCoinsWallet(e);
    frame::CreateDailyReward(e, canvas);
}

// Each test has its own game and prefs, so the stored dates carry over from visit to visit within
// a test but not into the next one.
class Frame_DailyReward : public ::testing::Test {
protected:
    Frame_DailyReward() { game.engine().RegisterScene("Reward", BuildRewardScreen); }

    // Opens the screen on the given local date and time; answers whether the panel came up.
    bool VisitOn(const std::string& when) {
        // The clock has to be set before the scene loads, because the panel decides on opening
        // whether a new day has come.
        game.Ok("clock set " + when);
        game.Ok("scene Reward");
        game.Ok("wait 0.5");
        // If the panel did not exist the node would be null and value() would throw, so a missing
        // panel cannot pass for a closed one.
        json n = framestub::Node(game, "Canvas/DailyRewardPanel");
        return n.value("activeInHierarchy", false);
    }
    json Stored() { return game.Ok("pref get PreviousDateTime")["value"]; }
    // Before the wallet has stored anything the pref reads null; 10 stands for the coins a new
    // player has.
    int Coins() {
        return game.Ok("pref get Coins")["value"].is_null() ? 10
                                                            : game.Ok("pref get Coins")["value"].get<int>();
    }

    static platform::Services Consented() {
        platform::Services s = platform::MakeTestServices();
        s.prefs->SetInt("AgeConsent", 1);  // no age gate over the screen
        return s;
    }
    testsupport::GameHarness game{"Demo", 1, Consented()};
};

TEST_F(Frame_DailyReward, OncePerNewDayNeverOnTheFirst) {
    // The very first visit only stores its date and sets FirstDay_Reward; later days are measured
    // against that date.
    EXPECT_FALSE(VisitOn("2027-01-10T09:00")) << "first day of use";
    EXPECT_EQ(Stored(), "01/10/2027 09:00:00");
    EXPECT_EQ(game.Ok("pref get FirstDay_Reward")["value"], 1);
    EXPECT_FALSE(VisitOn("2027-01-10T23:59"));
    // Only 23 hours after the stored 09:00, but the calendar date has changed, and that is what
    // counts.
    EXPECT_TRUE(VisitOn("2027-01-11T08:00"));
    EXPECT_EQ(Stored(), "01/11/2027 08:00:00");
    EXPECT_FALSE(VisitOn("2027-01-11T20:00")) << "the same day again";
}

TEST_F(Frame_DailyReward, ComesBackAcrossMonthAndYearEnds) {
    // Opens no panel, being the first day, but leaves the date that the next visit is compared
    // with.
    VisitOn("2027-01-30T10:00");
    EXPECT_TRUE(VisitOn("2027-01-31T10:00"));
    // The day number falls from 31 to 1 here, so comparing day numbers alone would find no later
    // day; month and year have to count too.
    EXPECT_TRUE(VisitOn("2027-02-01T10:00")) << "after a reward on the 31st";
    EXPECT_TRUE(VisitOn("2027-12-31T10:00"));
    EXPECT_TRUE(VisitOn("2028-01-01T00:05"));
}

TEST_F(Frame_DailyReward, ClaimingOpensTheGiftAndPaysCoinsOnce) {
    VisitOn("2027-03-01T10:00");
    // It takes two visits to get a panel, since the first day gives none. The rest of the test
    // needs it open, hence the ASSERT.
    ASSERT_TRUE(VisitOn("2027-03-02T10:00"));
    const int before = Coins();
    if (const char* dir = std::getenv("SHOTS_DIR"))
        game.Ok("screenshot " + std::string(dir) + "/daily-reward.png");
    game.Ok("click Canvas/DailyRewardPanel/Box/Claim");
    EXPECT_FALSE(game.Run("click Canvas/DailyRewardPanel/Box/Claim").value("ok", true)) << "one claim";
    game.Ok("wait 0.6");
    if (const char* dir = std::getenv("SHOTS_DIR"))
        game.Ok("screenshot " + std::string(dir) + "/daily-reward-open.png");
    // The coins arrive through an animated burst, so the balance is read only after it has had
    // time to finish.
    game.Ok("wait 3");
    EXPECT_EQ(Coins(), before + 25) << "through the coin burst";
    EXPECT_FALSE(framestub::Node(game, "Canvas/DailyRewardPanel").value("activeInHierarchy", true));
}

TEST_F(Frame_DailyReward, AClockSetBackOpensNothingAndLosesNothing) {
    VisitOn("2027-05-10T10:00");
    ASSERT_TRUE(VisitOn("2027-05-12T10:00"));
    const int coins = Coins();
    // Both visits lie before the stored 12 May, so neither may open the panel or overwrite the
    // date. Had 31 December been stored, days already rewarded would pay again once the clock was
    // put right.
    EXPECT_FALSE(VisitOn("2027-05-01T10:00"));
    EXPECT_FALSE(VisitOn("2026-12-31T10:00"));
    EXPECT_EQ(Stored(), "05/12/2027 10:00:00") << "the last reward day is kept";
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(VisitOn("2027-05-13T10:00"));
}

TEST_F(Frame_DailyReward, AnUnreadableStoredDateReadsAsNowAndIsReplaced) {
    VisitOn("2027-06-01T10:00");
    // Written after a first visit, so that the missing panel comes from the bad text and not from
    // the first-day rule.
    game.Ok("pref set PreviousDateTime string garbage");
    // Read as now, the stored date is not earlier than today, so no panel opens; the visit writes
    // a good date and the next day works as usual.
    EXPECT_FALSE(VisitOn("2027-06-05T10:00"));
    EXPECT_EQ(Stored(), "06/05/2027 10:00:00");
    EXPECT_TRUE(VisitOn("2027-06-06T10:00")) << "the reward is not lost for good";
}

TEST(Frame_DailyRewardRules, StoredTextsAndCalendarDays) {
    using frame::ParseDateTime;
    struct Case {
        const char* text;
        bool valid;
        frame::LocalDateTime t;
    };
    // Covers both stored styles, with and without AM/PM, and the ISO style. 10 PM becomes hour 22
    // and 12:30 AM becomes 0:30; a time or seconds left out become zero. 29 February is valid in
    // 2028, a leap year, but not in 2027, and month 13, an empty text and "XM" are refused.
    for (const Case& c : {Case{"01/31/2027 10:00:00", true, {2027, 1, 31, 10, 0, 0}},
                          Case{"1/31/2027 10:00:00 PM", true, {2027, 1, 31, 22, 0, 0}},
                          Case{"1/1/2027 12:30:00 AM", true, {2027, 1, 1, 0, 30, 0}},
                          Case{"2027-02-28T23:59", true, {2027, 2, 28, 23, 59, 0}},
                          Case{"2028-02-29", true, {2028, 2, 29, 0, 0, 0}},
                          Case{"2027-02-29T10:00", false, {}}, Case{"13/01/2027 10:00:00", false, {}},
                          Case{"", false, {}}, Case{"01/31/2027 10:00:00 XM", false, {}}}) {
        auto t = ParseDateTime(c.text);
        EXPECT_EQ(t.has_value(), c.valid) << c.text;
        // Looks into the result only when there is one; a wrong refusal has already been reported
        // by the line before.
        if (t && c.valid) { EXPECT_EQ(*t, c.t) << c.text; }
    }
    EXPECT_EQ(frame::FormatStored({2027, 1, 5, 7, 8, 9}), "01/05/2027 07:08:09");
    // One hour apart but on different dates, so this is a later day; the next case is almost 24
    // hours apart on one date and is not.
    EXPECT_TRUE(frame::IsLaterDay({2027, 12, 31, 23, 0, 0}, {2028, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(frame::IsLaterDay({2027, 1, 31, 0, 0, 0}, {2027, 1, 31, 23, 59, 59}));
    EXPECT_FALSE(frame::IsLaterDay({2027, 2, 1, 0, 0, 0}, {2027, 1, 31, 0, 0, 0}));
}

}  // namespace

#ifdef APP_WITH_HOME
namespace {

// On the hub itself: the gift comes with the next day's first visit and pays into the wallet.
TEST(Frame_DailyRewardOnHome, TheHubOpensTheGiftOnANewDay) {
    platform::Services s = platform::MakeTestServices();
    s.prefs->SetInt("AgeConsent", 1);
    // Together with the stored date this makes a player whose first day is over, so the next new
    // day brings a gift at once.
    s.prefs->SetInt("FirstDay_Reward", 1);
    s.prefs->SetString("PreviousDateTime", "03/09/2027 10:00:00");
    testsupport::GameHarness game("Demo", 1, std::move(s));
    game.Ok("clock set 2027-03-09T18:00");
    game.Ok("scene Home");
    game.Ok("wait 1");
    // The default is true here and false in the check for the opened panel, so in both places a
    // missing field fails the test.
    EXPECT_FALSE(framestub::Node(game, "Canvas/DailyRewardPanel").value("activeInHierarchy", true));
    game.Ok("clock set 2027-03-10T08:00");
    game.Ok("scene Home");
    game.Ok("wait 1");
    ASSERT_TRUE(framestub::Node(game, "Canvas/DailyRewardPanel").value("activeInHierarchy", false));
    if (const char* dir = std::getenv("SHOTS_DIR"))
        game.Ok("screenshot " + std::string(dir) + "/home-reward.png");
    game.Ok("click Canvas/DailyRewardPanel/Box/Claim");
    game.Ok("wait 4");
    // 35 is the 10 coins of a new player plus the gift of 25, as no Coins pref was set beforehand.
    EXPECT_EQ(game.Ok("pref get Coins")["value"], 35);
    // The hub's own buttons work again once the panel has gone.
    game.Ok("click Canvas/Play");
}

}  // namespace
#endif
