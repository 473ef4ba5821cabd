// The level's containers through their events: where taps go, landings, a full box leaving, the
// bar fed into the next box, and the loss test seeing the tool box's second box.
#include <gtest/gtest.h>

#include "screwsort/rules/LevelState.h"

using namespace screwsort;
using namespace screwsort::rules;

namespace {
constexpr BinderType G = BinderType::General;
constexpr BinderType Star = BinderType::StartHead;
ScrewInSlot ScrewOf(int id, ColorName c, BinderType t = G) { return {id, c, t, false}; }
}  // namespace

TEST(ScrewRules_LevelState, TapsReserveTheBoxSlotThenTheBarThenNothing) {
    LevelState s({{ColorName::Red, {G, Star}}, {ColorName::DarkBlue, {G}}}, 2);
    const TapEvent star = s.Tap(ScrewOf(0, ColorName::Red, Star));
    EXPECT_EQ(star.kind, TapEvent::Kind::IntoBox);
    EXPECT_EQ(star.box.slot, 1);
    const TapEvent blue = s.Tap(ScrewOf(1, ColorName::DarkBlue));
    EXPECT_EQ(blue.kind, TapEvent::Kind::IntoWaitingBar);
    EXPECT_EQ(blue.waitingSlot, 0);
    EXPECT_EQ(s.Tap(ScrewOf(2, ColorName::Red, Star)).kind,
              TapEvent::Kind::IntoWaitingBar);  // star slot taken
    EXPECT_TRUE(s.FullBarWarning());
    EXPECT_EQ(s.Tap(ScrewOf(3, ColorName::DarkBlue)).kind, TapEvent::Kind::Nowhere);
    // While the conveyor moves, a fitting screw goes to the bar too.
    s.FreeWaitingSlot(1);
    s.SetConveyor(BoxState::Moving);
    EXPECT_EQ(s.Tap(ScrewOf(4, ColorName::Red)).kind, TapEvent::Kind::IntoWaitingBar);
}

TEST(ScrewRules_LevelState, ABoxIsFullOnlyOnceItsScrewsHaveLandedAndTheNextBoxTakesTheBar) {
    LevelState s({{ColorName::Red, {G}}, {ColorName::DarkBlue, {G, G}}}, 3);
    s.Tap(ScrewOf(0, ColorName::DarkBlue));
    s.Tap(ScrewOf(1, ColorName::Red));
    EXPECT_FALSE(s.CheckBoxFull().leave);  // still flying
    EXPECT_FALSE(s.IsBoxFull(0));
    s.Land(1);
    ASSERT_TRUE(s.CheckBoxFull().leave);
    EXPECT_TRUE(s.IsBoxFull(0));
    EXPECT_FALSE(s.IsBoxFull(1));  // still to come
    s.StartLeaving(false);
    const ConveyorAdvance a = s.PlanAdvance(false);
    ASSERT_FALSE(a.levelWon);
    s.MakeCurrent(a.nextCurrentBoxIndex);
    s.BoxesStopped();
    EXPECT_EQ(s.CurrentBoxIndex(), 1);
    EXPECT_TRUE(s.IsBoxFull(0));  // it left full
    EXPECT_FALSE(s.IsBoxFull(1));
    const std::vector<FeedMove> fed = s.FeedFromWaitingBar(false);
    ASSERT_EQ(fed.size(), 1u);
    EXPECT_EQ(fed[0].waitingSlot, 0);
    EXPECT_EQ(s.CurrentBoxes()[0].slots[0].screw->id, 0);
    EXPECT_FALSE(s.CurrentBoxes()[0].slots[0].screw->landed);  // it flies there now
    EXPECT_FALSE(s.WaitingSlotOf(0));
    // Held full boxes show their particle but stay.
    s.Tap(ScrewOf(2, ColorName::DarkBlue));
    s.Land(0);
    s.Land(2);
    s.HoldFullBoxes(true);
    EXPECT_TRUE(s.CheckBoxFull().firstParticle);
    EXPECT_FALSE(s.CheckBoxFull().leave);
    s.HoldFullBoxes(false);
    EXPECT_TRUE(s.CheckBoxFull().leave);
    EXPECT_TRUE(s.PlanAdvance(false).levelWon);
}

TEST(ScrewRules_LevelState, TheLossTestReadsTheArrivingBoxAsItIs) {
    // Red box, then green: a full bar of greens is relieved by the green box coming in, unless
    // that box is the tool box's second and already full.
    struct Case {
        const char* what;
        bool secondBoxFull;
        LossResult expected;
    };
    for (const Case& c : {Case{"empty box arriving", false, LossResult::ArrivingBoxRelieves},
                          Case{"full second box arriving", true, LossResult::Lost}}) {
        SCOPED_TRACE(c.what);
        LevelState s({{ColorName::Red, {G}}, {ColorName::Green, {G}}, {ColorName::Red, {G}}}, 2);
        s.AddSecondBox();  // the tool box brings the green box in beside the red one
        s.SetConveyor(BoxState::NotMoving);
        if (c.secondBoxFull) {
            ASSERT_TRUE(s.SendToBox(ScrewOf(9, ColorName::Green)));
            s.Land(9);
        }
        s.SetConveyor(BoxState::Moving);
        s.Tap(ScrewOf(0, ColorName::Green));
        s.Tap(ScrewOf(1, ColorName::Green));
        s.Land(0);
        s.Land(1);
        EXPECT_EQ(s.TestLoss().result, c.expected);
    }
}

TEST(ScrewRules_LevelState, TwoBoxesThatLeaveTogetherStayFullAfterTheToolBoxsSecondHasGone) {
    LevelState s({{ColorName::Red, {G}}, {ColorName::Green, {G}}, {ColorName::Red, {G}}}, 2);
    s.AddSecondBox();
    s.SetConveyor(BoxState::NotMoving);
    s.Tap(ScrewOf(0, ColorName::Red));
    s.Tap(ScrewOf(1, ColorName::Green));
    s.Land(0);
    EXPECT_TRUE(s.IsBoxFull(0));
    EXPECT_FALSE(s.IsBoxFull(1));  // its screw still flies
    s.Land(1);
    ASSERT_TRUE(s.CheckBoxFull().dual);
    s.StartLeaving(true);
    s.RemoveSecondBox(1);  // the second leaves first, quicker
    EXPECT_TRUE(s.IsBoxFull(1));
    EXPECT_FALSE(s.IsBoxFull(2));
    s.MakeCurrent(s.PlanAdvance(true).nextCurrentBoxIndex);
    s.BoxesStopped();
    EXPECT_TRUE(s.IsBoxFull(0));
    EXPECT_FALSE(s.IsBoxFull(2));  // the new centre box, empty
    EXPECT_FALSE(s.IsBoxFull(-1));
}
