// Adverts: the house-ad model's countdown and close, and the scripted double's commands.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "platform/Ads.h"
#include "TestSupport.h"

using platform::AdKind;
using platform::HouseAdService;
using platform::HouseAdSettings;
using platform::ScriptedAdService;
using platform_test::LogCapture;

namespace {

// Remembers a completion's answer.
struct Answer {
    // Stays empty until the completion runs. An empty optional equals neither true nor false, so
    // EXPECT_EQ(answer.watched, false) also fails when the completion was never called.
    std::optional<bool> watched;
    // Lets a test tell a completion that is still pending (0) from one that ran once (1) or was
    // wrongly repeated.
    int calls = 0;
    // The returned callback holds a pointer to this object, so the Answer must stay in place and
    // outlive the Tick that delivers the completion.
    platform::AdCompletion Callback() {
        return [this](bool w) {
            watched = w;
            ++calls;
        };
    }
};

// Start only requests the start and a later Tick completes it, so the helper ticks once. The tick
// is zero long, which leaves every countdown untouched. The Start completion is empty because
// these tests don't need it.
HouseAdService StartedHouse(HouseAdSettings settings = {}) {
    HouseAdService ads(std::move(settings));
    ads.Start({});
    ads.Tick(0);
    return ads;
}

}  // namespace

TEST(PlatformAdsHouse, StartCompletesOnALaterTick) {
    LogCapture log;
    HouseAdService ads;
    // The default settings do offer a rewarded advert, as the last check of this test shows, so
    // the refusal here comes from the missing start alone.
    EXPECT_FALSE(ads.IsRewardedAvailable()) << "nothing is available before start";
    bool started = false;
    ads.Start([&](bool ok) { started = ok; });
    EXPECT_FALSE(started) << "completion must not run inside Start";
    ads.Tick(0.016);
    EXPECT_TRUE(started);
    EXPECT_TRUE(ads.IsStarted());
    EXPECT_TRUE(ads.IsRewardedAvailable());
}

TEST(PlatformAdsHouse, RewardedWatchedToTheEndReportsWatched) {
    LogCapture log;
    HouseAdSettings settings;
    // In order: available, countdown in seconds, seconds before the card can be closed. A delay of
    // 0 is why canClose is already true below.
    settings.rewarded = {true, 15, 0};
    auto ads = StartedHouse(settings);
    Answer answer;
    ads.ShowRewarded(answer.Callback());

    auto showing = ads.Showing();
    ASSERT_TRUE(showing.has_value());
    EXPECT_EQ(showing->kind, AdKind::kRewarded);
    EXPECT_DOUBLE_EQ(showing->countdownSeconds, 15);
    EXPECT_DOUBLE_EQ(showing->secondsLeft, 15);
    EXPECT_FALSE(showing->watched);
    EXPECT_TRUE(showing->canClose) << "a rewarded card can be closed at once (forfeiting the reward)";
    EXPECT_FALSE(showing->title.empty());
    EXPECT_FALSE(ads.IsRewardedAvailable()) << "one advert at a time";

    // 15 s in frames of a sixtieth.
    for (int i = 0; i < 60 * 10; ++i) ads.Tick(1.0 / 60);
    // 600 frames of 1/60 s make 10 s, so 5 of the 15 s remain. Adding 1/60 repeatedly gathers
    // rounding error, hence the tolerance.
    EXPECT_NEAR(ads.Showing()->secondsLeft, 5, 1e-6);
    EXPECT_FALSE(ads.Showing()->watched);
    // 300 frames cover the last 5 s. The one extra frame makes up for rounding that could leave a
    // sliver of time on the countdown.
    for (int i = 0; i < 60 * 5 + 1; ++i) ads.Tick(1.0 / 60);
    // The comparison is exact although the ticks overshoot: the countdown has to stop at zero and
    // not go negative.
    EXPECT_EQ(ads.Showing()->secondsLeft, 0);
    EXPECT_TRUE(ads.Showing()->watched);
    EXPECT_EQ(answer.calls, 0) << "the card stays until the player closes it";

    EXPECT_TRUE(ads.Close());
    EXPECT_FALSE(ads.Showing().has_value());
    EXPECT_EQ(answer.calls, 0) << "completions run on the next Tick";
    // A tick of zero seconds is enough to deliver a waiting completion. Delivery depends on the
    // call to Tick, not on time passing.
    ads.Tick(0);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.watched, true);
    EXPECT_TRUE(ads.IsRewardedAvailable());
}

TEST(PlatformAdsHouse, ClosedBeforeTheCountdownEndsReportsNotWatched) {
    LogCapture log;
    auto ads = StartedHouse();
    Answer answer;
    ads.ShowRewardedInterstitial(answer.Callback());
    ads.Tick(3);
    ASSERT_TRUE(ads.Showing().has_value());
    // Guards the test's own premise. It uses the default countdown, and if that were ever cut to 3
    // s or less the advert would count as watched and the checks below would test the wrong case.
    EXPECT_GT(ads.Showing()->secondsLeft, 0);
    EXPECT_TRUE(ads.Close());
    ads.Tick(0.016);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.watched, false);
    EXPECT_TRUE(log.Contains("not watched to the end")) << log.All();
}

TEST(PlatformAdsHouse, InterstitialCloseButtonWaitsItsDelay) {
    LogCapture log;
    HouseAdSettings settings;
    // A 5 s countdown with a 2 s close delay. The two are separate: after 2 s the card may be
    // closed, but it is not yet watched to the end.
    settings.interstitial = {true, 5, 2};
    auto ads = StartedHouse(settings);
    Answer answer;
    ads.ShowInterstitial(answer.Callback());
    EXPECT_FALSE(ads.Showing()->canClose);
    ads.Tick(1);
    // A refused Close returns false and must leave the card up, with its completion still pending.
    EXPECT_FALSE(ads.Close()) << "the close button does not work yet";
    EXPECT_TRUE(ads.Showing().has_value());
    // 1 s + 1 s reaches the delay of 2 s exactly, so this also fixes the boundary: the card can be
    // closed at 2 s, not only after it.
    ads.Tick(1);
    EXPECT_TRUE(ads.Showing()->canClose);
    EXPECT_TRUE(ads.Close());
    ads.Tick(0);
    // Closed after 2 of 5 s. Being allowed to close does not turn the answer into watched.
    EXPECT_EQ(answer.watched, false);
}

TEST(PlatformAdsHouse, UnavailableOrBusyShowsCompleteWithNotWatched) {
    LogCapture log;
    HouseAdSettings settings;
    settings.rewarded.available = false;
    auto ads = StartedHouse(settings);
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_TRUE(ads.IsInterstitialAvailable());
    Answer unavailable;
    ads.ShowRewarded(unavailable.Callback());
    EXPECT_FALSE(ads.Showing().has_value());
    // A refusal takes the same route as a real ending and waits for Tick. Callers can therefore
    // rely on the completion not running inside Show, whatever the outcome.
    EXPECT_EQ(unavailable.calls, 0);
    ads.Tick(0);
    EXPECT_EQ(unavailable.watched, false);

    Answer first, second;
    ads.ShowAppOpen(first.Callback());
    ads.ShowInterstitial(second.Callback());
    EXPECT_EQ(ads.Showing()->kind, AdKind::kAppOpen);
    // Delivers the refusal of the second advert only. The first is still on screen, so its
    // completion must not be run along with it.
    ads.Tick(0);
    EXPECT_EQ(second.watched, false) << "a second advert while one shows is refused";
    EXPECT_EQ(first.calls, 0);

    // Availability is a setting that can change at run time.
    ads.settings().rewarded.available = true;
    // Long enough to run out the default app-open countdown, which is why the answer after Close
    // is watched.
    ads.Tick(100);
    ads.Close();
    ads.Tick(0);
    EXPECT_EQ(first.watched, true);
    EXPECT_TRUE(ads.IsRewardedAvailable());
}

TEST(PlatformAdsHouse, ShowBeforeStartIsRefused) {
    LogCapture log;
    HouseAdService ads;
    Answer answer;
    ads.ShowRewarded(answer.Callback());
    ads.ShowBanner(platform::BannerPosition::kBottom);
    // The service was never started, yet Tick still delivers the refusal. Without that, a caller
    // who asked too early would wait for ever.
    ads.Tick(0);
    EXPECT_EQ(answer.watched, false);
    EXPECT_FALSE(ads.IsBannerShown());
}

TEST(PlatformAdsHouse, BannerShowsAndHides) {
    LogCapture log;
    auto ads = StartedHouse();
    ads.ShowBanner(platform::BannerPosition::kBottom);
    EXPECT_TRUE(ads.IsBannerShown());
    EXPECT_EQ(ads.BannerPlace(), platform::BannerPosition::kBottom);
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerShown());
    // The switch is turned off while no banner shows. The next ShowBanner must read the current
    // setting and not one remembered from the start.
    ads.settings().bannerAvailable = false;
    ads.ShowBanner(platform::BannerPosition::kBottom);
    EXPECT_FALSE(ads.IsBannerShown());
}

TEST(PlatformAdsHouse, BadTicksDoNotAdvance) {
    LogCapture log;
    auto ads = StartedHouse();
    Answer answer;
    ads.ShowRewarded(answer.Callback());
    // Each bad value would harm a plain subtraction in its own way: -5 would lengthen the
    // countdown, NaN would make it NaN, and infinity would end it at once. All three must leave it
    // as it was.
    ads.Tick(-5);
    ads.Tick(std::nan(""));
    ads.Tick(INFINITY);
    EXPECT_DOUBLE_EQ(ads.Showing()->secondsLeft, ads.Showing()->countdownSeconds);
}

TEST(PlatformAdsHouse, CompletionMayAskForTheNextAdvert) {
    LogCapture log;
    auto ads = StartedHouse();
    int shown = 0;
    // A named std::function, because the lambda has to refer to itself. It is captured by
    // reference and so must live until the last completion has run. Calls one and two ask for
    // another advert; the third makes shown 3 and stops the chain.
    std::function<void(bool)> again = [&](bool) {
        if (++shown < 3) ads.ShowInterstitial(again);
    };
    ads.ShowInterstitial(again);
    for (int i = 0; i < 3; ++i) {
        // Runs past the default close delay so that Close succeeds. The Tick(0) after it runs the
        // completion, which shows the next card from inside Tick; the service must cope with being
        // called back at that point.
        ads.Tick(10);
        ASSERT_TRUE(ads.Close());
        ads.Tick(0);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(ads.Showing().has_value());
}

// ---------------------------------------------------------------- scripted

TEST(PlatformAdsScripted, CompletesOnALaterTickWatchedByDefault) {
    // No Start here: unlike the house adverts, the scripted service offers adverts straight away.
    ScriptedAdService ads;
    EXPECT_TRUE(ads.IsRewardedAvailable());
    Answer answer;
    ads.ShowRewarded(answer.Callback());
    EXPECT_EQ(answer.calls, 0) << "never inside Show";
    EXPECT_TRUE(ads.Showing().has_value());
    EXPECT_FALSE(ads.IsRewardedAvailable());
    // One short tick ends the advert. Nobody calls Close on the scripted double, so a test only
    // has to tick.
    ads.Tick(1.0 / 60);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.watched, true);
    EXPECT_FALSE(ads.Showing().has_value());
}

TEST(PlatformAdsScripted, NextEarlyEndsOnlyTheNextAdvertEarly) {
    ScriptedAdService ads;
    EXPECT_EQ(ads.Command({"next", "early"})["ok"], true);
    Answer a, b;
    ads.ShowRewarded(a.Callback());
    ads.Tick(0.1);
    ads.ShowRewarded(b.Callback());
    ads.Tick(0.1);
    EXPECT_EQ(a.watched, false);
    EXPECT_EQ(b.watched, true);

    // The commands queue up, one per advert: early, full, early. The fourth advert finds the queue
    // empty and falls back to the default, watched to the end, which gives false, true, false,
    // true.
    ads.Command({"next", "early"});
    ads.Command({"next", "full"});
    ads.Command({"next", "early"});
    std::vector<bool> ends;
    for (int i = 0; i < 4; ++i) {
        ads.ShowInterstitial([&](bool w) { ends.push_back(w); });
        // Each advert must finish before the next one is asked for, since only one can show at a
        // time.
        ads.Tick(0.1);
    }
    EXPECT_EQ(ends, (std::vector<bool>{false, true, false, true}));
}

TEST(PlatformAdsScripted, SetMakesKindsUnavailable) {
    ScriptedAdService ads;
    const auto answer = ads.Command({"set", "rewarded", "no"});
    EXPECT_EQ(answer["ok"], true);
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_TRUE(ads.IsInterstitialAvailable());
    Answer a;
    ads.ShowRewarded(a.Callback());
    EXPECT_FALSE(ads.Showing().has_value());
    EXPECT_EQ(a.calls, 0);
    ads.Tick(0);
    EXPECT_EQ(a.watched, false);

    ads.Command({"set", "interstitial", "no"});
    ads.Command({"set", "rewardedInterstitial", "no"});
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    EXPECT_FALSE(ads.IsRewardedInterstitialAvailable());
    ads.Command({"set", "rewarded", "yes"});
    EXPECT_TRUE(ads.IsRewardedAvailable());

    ads.ShowBanner(platform::BannerPosition::kBottom);
    EXPECT_TRUE(ads.IsBannerShown());
    // Switching the kind off hides a banner that is already showing, and the later ShowBanner is
    // refused as well.
    ads.Command({"set", "banner", "no"});
    EXPECT_FALSE(ads.IsBannerShown()) << "a banner that became unavailable goes away";
    ads.ShowBanner(platform::BannerPosition::kBottom);
    EXPECT_FALSE(ads.IsBannerShown());
}

TEST(PlatformAdsScripted, LogListsRequestsAndShowsInOrder) {
    ScriptedAdService ads;
    ads.Start({});
    ads.ShowBanner(platform::BannerPosition::kBottom);
    ads.ShowRewarded([](bool) {});
    ads.Tick(0.1);
    ads.Command({"set", "interstitial", "no"});
    // Called without a completion, which must be accepted. The request is still logged, followed
    // by unavailable.
    ads.ShowInterstitial();
    ads.Tick(0.1);
    ads.Command({"next", "early"});
    ads.ShowRewardedInterstitial([](bool) {});
    ads.Tick(0.1);

    const auto answer = ads.Command({"log"});
    ASSERT_EQ(answer["ok"], true);
    // Each full-screen advert logs its request first and then one outcome, with the watched answer
    // if it was shown. The banner has no request entry, and the set and next commands leave no
    // trace.
    const nlohmann::json expected = nlohmann::json::parse(R"([
    {"ad":"service","event":"start"},
    {"ad":"banner","event":"shown","position":"bottom"},
    {"ad":"rewarded","event":"requested"},
    {"ad":"rewarded","event":"shown","watched":true},
    {"ad":"interstitial","event":"requested"},
    {"ad":"interstitial","event":"unavailable"},
    {"ad":"rewardedInterstitial","event":"requested"},
    {"ad":"rewardedInterstitial","event":"shown","watched":false}
  ])");
    EXPECT_EQ(answer["log"], expected) << answer.dump(1);

    EXPECT_EQ(ads.Command({"clear"})["ok"], true);
    EXPECT_TRUE(ads.Command({"log"})["log"].empty());
}

TEST(PlatformAdsScripted, DelayHoldsTheCompletionForTickedTime) {
    ScriptedAdService ads;
    EXPECT_EQ(ads.Command({"delay", "0.5"})["ok"], true);
    Answer a;
    ads.ShowRewarded(a.Callback());
    ads.Tick(0.3);
    EXPECT_EQ(a.calls, 0);
    // 0.5 - 0.3 leaves 0.2 s, compared with a tolerance because these decimals have no exact
    // binary form. The second tick brings the total to 0.6 s, past the delay, and the completion
    // runs.
    EXPECT_NEAR(ads.Showing()->secondsLeft, 0.2, 1e-9);
    ads.Tick(0.3);
    EXPECT_EQ(a.calls, 1);
}

TEST(PlatformAdsScripted, BadCommandsAnswerErrors) {
    ScriptedAdService ads;
    // Covers an empty command, missing words, unknown words, a bad number and one word too many.
    // The empty list matters most: the first word must not be read before the count is checked.
    for (const auto& words : std::vector<std::vector<std::string>>{{},
                                                                   {"set"},
                                                                   {"set", "video", "yes"},
                                                                   {"set", "rewarded", "maybe"},
                                                                   {"next", "half"},
                                                                   {"next"},
                                                                   {"delay", "-1"},
                                                                   {"delay", "soon"},
                                                                   {"log", "extra"},
                                                                   {"dance"}}) {
        const auto answer = ads.Command(words);
        EXPECT_EQ(answer["ok"], false) << answer.dump();
        EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty());
    }
    // After all the refused commands the state is still the initial one. In particular, "set
    // rewarded maybe" must not have changed the rewarded setting before it failed.
    const auto state = ads.Command({"state"});
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["available"]["rewarded"], true);
}

TEST(PlatformAdsScripted, StartCompletesOnTheNextTick) {
    ScriptedAdService ads;
    bool started = false;
    ads.Start([&](bool ok) { started = ok; });
    EXPECT_FALSE(started);
    ads.Tick(0);
    EXPECT_TRUE(started);
    EXPECT_TRUE(ads.IsStarted());
}
