// The loss test, feeding the bar into new boxes, and the conveyor's advance.
#include <gtest/gtest.h>

#include "screwsort/rules/Conveyor.h"
#include "screwsort/rules/Feeding.h"
#include "screwsort/rules/LossTest.h"

using namespace screwsort;
using namespace screwsort::rules;

namespace {
// Tests three rules that meet when boxes change: whether a full waiting bar loses the level, which
// waiting screws move into new boxes, and which box index comes next. BarOf and Many build the
// bars; the rule functions take all their input as arguments, so no state carries over between
// cases. Expected values are slot and box indices counted from 0, with -1 standing for no box.
constexpr BinderType G = BinderType::General;
constexpr BinderType Star = BinderType::StartHead;

// Fills the bar from slot 0 and leaves the rest empty: four screws with size 5 leave slot 4 free.
// Each screw's id equals its slot, and the landed flag applies to all of them. The size must be at
// least the number of screws, since the loop writes bar[i] without a check.
std::vector<SlotState> BarOf(std::vector<std::pair<ColorName, BinderType>> screws, int size,
                             bool landed = true) {
    std::vector<SlotState> bar = MakeEmptyWaitingBar(size);
    for (std::size_t i = 0; i < screws.size(); ++i)
        bar[i].screw = ScrewInSlot{static_cast<int>(i), screws[i].first, screws[i].second, landed};
    return bar;
}

// The parentheses choose the constructor that takes a count and a value, giving n equal pairs.
std::vector<std::pair<ColorName, BinderType>> Many(int n, ColorName c, BinderType t = G) {
    return std::vector<std::pair<ColorName, BinderType>>(static_cast<std::size_t>(n), {c, t});
}
}  // namespace

TEST(ScrewRules_LossTest, Cases) {
    // The cases below keep pointers to these two boxes, so both must outlive the table.
    const BoxContents greenArriving = MakeEmptyBox(ColorName::Green, {G, G, G});
    const BoxContents greenStarArriving = MakeEmptyBox(ColorName::Green, {G, Star, G});
    // Four reds and one chosen screw fill a bar of five. Both arriving boxes are green, so only
    // that last screw can decide whether the box helps.
    auto fullBar = [](ColorName last, BinderType kind) {
        auto s = Many(4, ColorName::Red);
        s.push_back({last, kind});
        return s;
    };
    struct Case {
        const char* what;
        std::vector<SlotState> bar;
        BoxState state;
        const BoxContents* arriving;
        LossResult expected;
    };
    const Case cases[] = {
        {"a free slot", BarOf(Many(4, ColorName::Red), 5), BoxState::NotMoving, nullptr,
         LossResult::BarHasRoom},
        {"a screw still flying", BarOf(Many(5, ColorName::Red), 5, false), BoxState::NotMoving, nullptr,
         LossResult::ScrewStillFlying},
        {"full and still", BarOf(Many(5, ColorName::Red), 5), BoxState::NotMoving, nullptr, LossResult::Lost},
        {"full, conveyor moving, nothing arriving", BarOf(Many(5, ColorName::Red), 5), BoxState::Moving,
         nullptr, LossResult::Lost},
        {"arriving box of a waiting colour", BarOf(fullBar(ColorName::Green, G), 5), BoxState::Moving,
         &greenArriving, LossResult::ArrivingBoxRelieves},
        {"arriving box of no waiting colour", BarOf(Many(5, ColorName::Red), 5), BoxState::Moving,
         &greenArriving, LossResult::Lost},
        // Right colour but no slot of the waiting screw's kind: the box takes nothing, so the bar
        // would stay full with no landing left to end the level.
        {"arriving box lacks the waiting kind", BarOf(fullBar(ColorName::Green, Star), 5), BoxState::Moving,
         &greenArriving, LossResult::Lost},
        {"arriving box has the star slot", BarOf(fullBar(ColorName::Green, Star), 5), BoxState::Moving,
         &greenStarArriving, LossResult::ArrivingBoxRelieves},
        {"arriving box ignored while still", BarOf(fullBar(ColorName::Green, G), 5), BoxState::NotMoving,
         &greenArriving, LossResult::Lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LossTest(c.bar, c.state, c.arriving).result, c.expected);
    }
}

TEST(ScrewRules_LossTest, NineSlotsSkipTheBuySlotOfferEightDoNot) {
    const LossVerdict nine = LossTest(BarOf(Many(9, ColorName::Red), 9), BoxState::NotMoving, nullptr);
    EXPECT_EQ(nine.result, LossResult::Lost);
    // The flag is set for a lost bar of nine slots and stays clear for a lost bar of eight.
    EXPECT_TRUE(nine.canShowBuySlots);
    const LossVerdict eight = LossTest(BarOf(Many(8, ColorName::Red), 8), BoxState::NotMoving, nullptr);
    EXPECT_EQ(eight.result, LossResult::Lost);
    EXPECT_FALSE(eight.canShowBuySlots);
    // Nine slots alone do not set the flag: with eight screws one slot is free, so the bar is not
    // full.
    const LossVerdict notFull = LossTest(BarOf(Many(8, ColorName::Red), 9), BoxState::NotMoving, nullptr);
    EXPECT_FALSE(notFull.canShowBuySlots);
}

TEST(ScrewRules_Feeding, WaitingScrewsGoLeftToRightIntoMatchingSlots) {
    // Bar: Red, Green, Red(star), Red, Red ; new box: Red [G, Star, G]
    const std::vector<SlotState> bar = BarOf({{ColorName::Red, G},
                                              {ColorName::Green, G},
                                              {ColorName::Red, Star},
                                              {ColorName::Red, G},
                                              {ColorName::Red, G}},
                                             5);
    const BoxContents box = MakeEmptyBox(ColorName::Red, {G, Star, G});
    // The span presents the single box as a list of one, the form in which the planner takes its
    // boxes.
    const std::vector<FeedMove> moves = PlanFeedFromWaitingBar(bar, std::span(&box, 1));
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].waitingSlot, 0);
    EXPECT_EQ(moves[0].slot, 0);
    EXPECT_EQ(moves[1].waitingSlot, 2);
    EXPECT_EQ(moves[1].slot, 1);  // the star takes the star slot
    // The green in bar slot 1 was passed over, and the red in slot 3 gets box slot 2 because the
    // first red holds slot 0 and slot 1 takes a star.
    EXPECT_EQ(moves[2].waitingSlot, 3);
    EXPECT_EQ(moves[2].slot, 2);
    // Slot 4's red stays put (box full), the green stays in slot 1: the bar is not compacted.
}

TEST(ScrewRules_Feeding, ScrewsStillFlyingAreFedAndTwoBoxesShareTheBar) {
    const std::vector<SlotState> bar =
        BarOf({{ColorName::Green, G}, {ColorName::Red, G}}, 5, /*landed=*/false);
    const BoxContents boxes[] = {MakeEmptyBox(ColorName::Red, {G, G}),
                                 MakeEmptyBox(ColorName::Green, {G, G})};
    const std::vector<FeedMove> moves = PlanFeedFromWaitingBar(bar, boxes);
    ASSERT_EQ(moves.size(), 2u);
    // Moves come in the order of the bar, not of the boxes: the green in bar slot 0 goes first,
    // into box 1, then the red goes into box 0.
    EXPECT_EQ(moves[0].box, 1);
    EXPECT_EQ(moves[1].box, 0);
}

TEST(ScrewRules_Conveyor, AdvanceAndWin) {
    // The arguments are the current box index, whether two boxes leave, and the number of boxes.
    // One box leaving index 1 puts box 2 in the centre and box 3 on deck.
    const ConveyorAdvance mid = AdvanceAfterBoxesLeave(1, false, 5);
    EXPECT_FALSE(mid.levelWon);
    EXPECT_EQ(mid.nextCurrentBoxIndex, 2);
    EXPECT_EQ(mid.centreIndex, 2);
    EXPECT_EQ(mid.deckIndex, 3);

    const ConveyorAdvance beforeLast = AdvanceAfterBoxesLeave(3, false, 5);
    EXPECT_EQ(beforeLast.centreIndex, 4);
    // Box 4 is the last of five, so nothing can wait behind it.
    EXPECT_EQ(beforeLast.deckIndex, -1);

    // The level is won once the next index reaches the box count: 4 + 1 = 5 here, and 3 + 2 = 5
    // when two leave.
    EXPECT_TRUE(AdvanceAfterBoxesLeave(4, false, 5).levelWon);
    EXPECT_TRUE(AdvanceAfterBoxesLeave(3, true, 5).levelWon);  // two boxes leave together
    const ConveyorAdvance dual = AdvanceAfterBoxesLeave(1, true, 5);
    EXPECT_EQ(dual.nextCurrentBoxIndex, 3);
}

TEST(ScrewRules_Conveyor, ArrivingBox) {
    EXPECT_EQ(ArrivingBoxIndex(0, false, 3), 1);
    // 2 + 1 = 3 equals the box count, so no box is left to arrive.
    EXPECT_EQ(ArrivingBoxIndex(2, false, 3), -1);
    // Two boxes leaving: the one after the second comes, not the second that is leaving.
    EXPECT_EQ(ArrivingBoxIndex(0, true, 4), 2);
    // Leaving in pairs skips two: 2 + 2 = 4, past the last index, 3.
    EXPECT_EQ(ArrivingBoxIndex(2, true, 4), -1);
}
