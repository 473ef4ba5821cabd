// Where a tapped screw goes, and when a box counts as full.
#include <gtest/gtest.h>

#include "screwsort/rules/SlotChoice.h"

using namespace screwsort;
using namespace screwsort::rules;

namespace {
constexpr BinderType G = BinderType::General;
constexpr BinderType Star = BinderType::StartHead;

// Fixture screws count as landed unless a test says otherwise, so boxes and bars built from them
// look settled. Only the tests about a screw in flight pass false.
ScrewInSlot Screw(int id, ColorName c, BinderType t = G, bool landed = true) { return {id, c, t, landed}; }

// Builds one box with the slot indexes in filled already taken. Each of those screws gets the
// box's own colour and its slot's kind, so a fixture never holds a mismatched screw. BoxWith(Red,
// {G, G, Star}, {0, 1}) gives screws 100 and 101 and leaves the star slot empty. The indexes are
// not range-checked, so each must be below kinds.size().
BoxContents BoxWith(ColorName c, std::vector<BinderType> kinds, std::vector<int> filled = {}) {
    BoxContents b = MakeEmptyBox(c, kinds);
    for (int i : filled)
        b.slots[static_cast<std::size_t>(i)].screw = Screw(100 + i, c, kinds[static_cast<std::size_t>(i)]);
    return b;
}

// The waiting screws are brown, a colour that no box in these tests has, so they only take up
// room. Ids start at 200 to stay apart from the 100s that BoxWith hands out. As there, indexes
// must lie below n.
std::vector<SlotState> Bar(int n, std::vector<int> filled = {}) {
    std::vector<SlotState> bar = MakeEmptyWaitingBar(n);
    for (int i : filled) bar[static_cast<std::size_t>(i)].screw = Screw(200 + i, ColorName::Brown);
    return bar;
}
}  // namespace

TEST(ScrewRules_BoxChoice, ScrewGoesToTheLeftmostFreeSlotOfItsKind) {
    struct Case {
        const char* what;
        std::vector<BinderType> kinds;
        std::vector<int> filled;
        BinderType screw;
        // Decides how slot is read: an index into the box for Kind::Box, an index into the waiting
        // bar otherwise.
        Placement::Kind where;
        int slot;
    };
    const Case cases[] = {
        {"ordinary into first free ordinary", {G, G, G}, {0}, G, Placement::Kind::Box, 1},
        {"ordinary skips the star slot", {Star, G, G}, {}, G, Placement::Kind::Box, 1},
        {"star skips ordinary slots", {G, G, Star}, {}, Star, Placement::Kind::Box, 2},
        {"star without a free star slot waits", {G, Star, G}, {1}, Star, Placement::Kind::WaitingBar, 0},
        {"star in a box without star slots waits", {G, G, G}, {}, Star, Placement::Kind::WaitingBar, 0},
        {"full box sends to the bar", {G, G}, {0, 1}, G, Placement::Kind::WaitingBar, 0},
    };
    // The bar stays empty for all cases, so every screw turned away by the box is expected in
    // waiting slot 0.
    const std::vector<SlotState> bar = Bar(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoxContents box = BoxWith(ColorName::Red, c.kinds, c.filled);
        // The span views the single local box without copying it, so box has to outlive the call.
        // Box and screw are both red throughout, which leaves slot kind and occupancy as the only
        // reasons for a refusal.
        const Placement p =
            PlaceTappedScrew(std::span(&box, 1), BoxState::NotMoving, bar, ColorName::Red, c.screw);
        EXPECT_EQ(p.kind, c.where);
        if (c.where == Placement::Kind::Box) {
            EXPECT_EQ(p.box.slot, c.slot);
        } else {
            EXPECT_EQ(p.waitingSlot, c.slot);
        }
    }
}

TEST(ScrewRules_BoxChoice, OtherColourTakesTheLeftmostFreeWaitingSlot) {
    const BoxContents box = BoxWith(ColorName::Red, {G, G, G});
    std::vector<SlotState> bar = Bar(5, {0, 1, 2});
    // Slots 1, 3 and 4 are now free. A rule that filled the bar behind its last screw would answer
    // 3; the leftmost free slot is 1.
    bar[1].screw.reset();  // freed in the middle by an earlier box change
    const Placement p = PlaceTappedScrew(std::span(&box, 1), BoxState::NotMoving, bar, ColorName::Green, G);
    EXPECT_EQ(p.kind, Placement::Kind::WaitingBar);
    EXPECT_EQ(p.waitingSlot, 1);
}

TEST(ScrewRules_BoxChoice, MovingConveyorSendsEveryScrewToTheBar) {
    // The box has the right colour and three free slots, so only the Moving state can turn the red
    // screw away.
    const BoxContents box = BoxWith(ColorName::Red, {G, G, G});
    const Placement p = PlaceTappedScrew(std::span(&box, 1), BoxState::Moving, Bar(5), ColorName::Red, G);
    EXPECT_EQ(p.kind, Placement::Kind::WaitingBar);
    EXPECT_EQ(p.waitingSlot, 0);
}

TEST(ScrewRules_BoxChoice, FullBarAndNoBoxLeavesTheScrew) {
    // Both ways out are closed: the only box is red while the screw is dark blue, and all three
    // waiting slots are taken.
    const BoxContents box = BoxWith(ColorName::Red, {G, G, G});
    const Placement p =
        PlaceTappedScrew(std::span(&box, 1), BoxState::NotMoving, Bar(3, {0, 1, 2}), ColorName::DarkBlue, G);
    EXPECT_EQ(p.kind, Placement::Kind::Nowhere);
}

TEST(ScrewRules_BoxChoice, TwoCurrentBoxesEachTakeTheirColour) {
    const BoxContents boxes[] = {BoxWith(ColorName::Red, {G, G}), BoxWith(ColorName::Green, {G, Star})};
    // The result holds two indexes: box is the position in the array passed in, slot the position
    // inside that box. The green box is entry 1 and its slot 0 is ordinary, so the star screw gets
    // box 1, slot 1.
    const auto green = ChooseBoxSlot(boxes, BoxState::NotMoving, ColorName::Green, Star);
    ASSERT_TRUE(green);
    EXPECT_EQ(green->box, 1);
    EXPECT_EQ(green->slot, 1);
    const auto red = ChooseBoxSlot(boxes, BoxState::NotMoving, ColorName::Red, G);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->box, 0);
}

TEST(ScrewRules_BoxFull, AScrewStillFlyingKeepsTheBoxOpen) {
    BoxContents box = BoxWith(ColorName::Red, {G, G, Star}, {0, 1});
    EXPECT_FALSE(IsBoxFull(box));
    // The slot is reserved as soon as a screw is assigned to it, but fullness also needs landed.
    // Flipping that one flag below is the whole difference between open and full.
    box.slots[2].screw = Screw(7, ColorName::Red, Star, /*landed=*/false);
    EXPECT_FALSE(IsBoxFull(box));  // every slot assigned, one screw in the air
    box.slots[2].screw->landed = true;
    EXPECT_TRUE(IsBoxFull(box));
}

TEST(ScrewRules_BoxFull, CheckHonoursTheToolBoxFlightAndTwoBoxes) {
    const BoxContents full = BoxWith(ColorName::Red, {G, G}, {0, 1});
    const BoxContents open = BoxWith(ColorName::Green, {G, G}, {0});

    const BoxFullCheck single = CheckBoxFull(std::span(&full, 1), true);
    EXPECT_TRUE(single.firstParticle);
    EXPECT_TRUE(single.leave);
    EXPECT_FALSE(single.dual);

    // Same full box, only the flag differs: the particle still plays, but the box may not leave.
    const BoxFullCheck heldBack = CheckBoxFull(std::span(&full, 1), false);
    EXPECT_TRUE(heldBack.firstParticle);
    EXPECT_FALSE(heldBack.leave);

    // With two current boxes the first one gets its particle as soon as it is full, yet neither
    // leaves until the second is full too.
    const BoxContents waitForSecond[] = {full, open};
    const BoxFullCheck w = CheckBoxFull(waitForSecond, true);
    EXPECT_TRUE(w.firstParticle);
    EXPECT_FALSE(w.secondParticle);
    EXPECT_FALSE(w.leave);

    const BoxContents both[] = {full, BoxWith(ColorName::Green, {G, G}, {0, 1})};
    const BoxFullCheck d = CheckBoxFull(both, true);
    EXPECT_TRUE(d.leave);
    EXPECT_TRUE(d.dual);
    EXPECT_TRUE(d.secondParticle);

    // The same two boxes in reverse order: a full second box does not start anything while the
    // first is open.
    const BoxContents firstOpen[] = {open, full};
    EXPECT_FALSE(CheckBoxFull(firstOpen, true).leave);  // only entry 0 starts the check
}

TEST(ScrewRules_BoxFull, WarningShowsExactlyWhenNoWaitingSlotIsFree) {
    // Two of three slots taken leaves slot 2 free, so the warning must stay off until the very
    // last one goes.
    EXPECT_FALSE(ShowFullBarWarning(Bar(3, {0, 1})));
    EXPECT_TRUE(ShowFullBarWarning(Bar(3, {0, 1, 2})));
}
