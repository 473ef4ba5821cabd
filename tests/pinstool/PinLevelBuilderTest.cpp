// Recording lines on pins: order, direction, colour of the second pin, refusals, undo and reset.
#include <gtest/gtest.h>

#include "PinTestPictures.h"
#include "pinstool/rules/PinLevelBuilder.h"

using namespace pinstool;
using pinstool::testing::MakePicture;
using pinstool::testing::WhereColour;

namespace {

// Six pins of a 3 x 2 picture, each pin coloured by its place, so a wrong pin's colour shows.
class PinRules_Recording : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own builder and
    // no level begun.
    PinRules_Recording() : builder(Pins()) {}

    // Static because the constructor calls it before the builder exists. The picture gives pins 0
    // to 5, which the tests rely on when they use 6 as the first unknown pin.
    static std::vector<Pin> Pins() {
        const Rgba8Picture picture = MakePicture(3, 2, RowOrder::TopFirst, WhereColour);
        return ExtractPins(1, &picture).pins;
    }
    // Expected colours come from the builder's own pins, so tests name a pin and not its bytes. A
    // number out of range throws.
    colour TintOf(int pin) const { return builder.pins().at(static_cast<std::size_t>(pin)).tint; }

    // Records one whole line; a level must already be started. Results of the presses are not
    // checked, so a pin repeated in a row would be dropped silently. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void RecordLine(bool direction, std::initializer_list<int> pins) {
        ASSERT_TRUE(builder.StartLine().ok());
        ASSERT_TRUE(builder.ChooseDirection(direction).ok());
        for (int pin : pins) builder.PressPin(pin);
        const Outcome ended = builder.EndLine();
        ASSERT_TRUE(ended.ok()) << ended.error;
    }

    PinLevelBuilder builder;
};

TEST_F(PinRules_Recording, LineThroughThreeFourFiveTakesPinFoursColour) {
    ASSERT_TRUE(builder.StartLevel().ok());
    RecordLine(false, {3, 4, 5});
    const Level level = builder.level();
    EXPECT_EQ(level.listLineNames, (std::vector<std::vector<int>>{{3, 4, 5}}));
    EXPECT_EQ(level.listLinesDirection, std::vector<bool>{false});
    ASSERT_EQ(level.listColors.size(), 1u);
    // The line's colour is that of its second pin: for 3, 4, 5 it is pin 4's.
    EXPECT_EQ(level.listColors[0], TintOf(4));
    EXPECT_NE(TintOf(4), TintOf(3));  // the fixture can tell the first pin from the second
    // Ending a line moves the index on, returns to the state between lines and clears the last
    // pin, so nothing of the ended line carries over.
    EXPECT_EQ(builder.currLineIndex(), 1);
    EXPECT_EQ(builder.state(), ToolState::LevelStarted);
    EXPECT_EQ(builder.lastPinName(), "");
    EXPECT_TRUE(builder.CanWrite().ok());
}

TEST_F(PinRules_Recording, SamePinTwiceInARowCountsOnceButMayComeBackLater) {
    builder.StartLevel();
    builder.StartLine();
    builder.ChooseDirection(true);
    EXPECT_EQ(builder.PressPin(3), PinPress::Added);
    EXPECT_EQ(builder.PressPin(3), PinPress::SameAsLast);
    // Number and text presses share one memory of the last pin, so "3" right after 3 is still a
    // repeat.
    EXPECT_EQ(builder.PressPin("3"), PinPress::SameAsLast);
    EXPECT_EQ(builder.PressPin("4"), PinPress::Added);
    EXPECT_EQ(builder.lastPinName(), "4");
    EXPECT_EQ(builder.PressPin(3), PinPress::Added);
    // Only direct repeats are dropped: the presses 3, 3, "3", "4", 3 leave 3, 4, 3.
    EXPECT_EQ(builder.currentLine(), (std::vector<int>{3, 4, 3}));
}

TEST_F(PinRules_Recording, PressesOutsideAnOpenLineWithDirectionAreIgnored) {
    EXPECT_EQ(builder.PressPin(1), PinPress::NotRecording);  // no level yet
    builder.StartLevel();
    EXPECT_EQ(builder.PressPin(1), PinPress::NotRecording);  // no line yet
    builder.StartLine();
    EXPECT_EQ(builder.PressPin(1), PinPress::NotRecording);  // direction not chosen
    builder.ChooseDirection(true);
    builder.PressPin(0);
    builder.PressPin(1);
    ASSERT_TRUE(builder.EndLine().ok());
    EXPECT_EQ(builder.PressPin(2), PinPress::NotRecording);  // line ended
    EXPECT_EQ(builder.level().listLineNames, (std::vector<std::vector<int>>{{0, 1}}));
}

TEST_F(PinRules_Recording, PinsThisPictureDoesNotHaveAreIgnored) {
    builder.StartLevel();
    builder.StartLine();
    // With the line open and its direction chosen, the presses below are refused for the pin
    // itself and not as NotRecording.
    builder.ChooseDirection(true);
    EXPECT_EQ(builder.PressPin(6), PinPress::UnknownPin);
    EXPECT_EQ(builder.PressPin(-1), PinPress::UnknownPin);
    // The whole name must be a number: "2x" and " 2" are refused although pin 2 exists, and the
    // last name is too large for an int.
    for (const char* name : {"", "abc", "2x", "-1", " 2", "99999999999999"}) {
        EXPECT_EQ(builder.PressPin(name), PinPress::UnknownPin) << '"' << name << '"';
    }
    EXPECT_TRUE(builder.currentLine().empty());
}

TEST_F(PinRules_Recording, EndingALineWithFewerThanTwoPinsIsRefusedAndTheLineStaysOpen) {
    builder.StartLevel();
    builder.StartLine();
    // Even with no direction chosen, the refusal speaks of missing pins; choosing a direction
    // afterwards still works because the line stayed open.
    const Outcome beforeDirection = builder.EndLine();
    EXPECT_NE(beforeDirection.error.find("at least two pins"), std::string::npos) << beforeDirection.error;
    builder.ChooseDirection(true);
    builder.PressPin(2);
    const Outcome onePin = builder.EndLine();
    EXPECT_EQ(onePin.error, "A line needs at least two pins; this one has 1.");
    // A colour is stored only when a line ends successfully, so the refused end must add none.
    EXPECT_TRUE(builder.lineColors().empty());
    EXPECT_EQ(builder.state(), ToolState::RecordingPins);

    // Pin 2 was kept through the refusal, which makes 5 the second pin and so the source of the
    // colour.
    builder.PressPin(5);
    EXPECT_TRUE(builder.EndLine().ok());
    EXPECT_EQ(builder.level().listColors, std::vector<colour>{TintOf(5)});
}

TEST_F(PinRules_Recording, UndoAfterTwoLinesLeavesTheFirst) {
    builder.StartLevel();
    RecordLine(true, {0, 1, 3});
    RecordLine(false, {4, 5});
    ASSERT_TRUE(builder.UndoLastLine().ok());
    const Level level = builder.level();
    // Undo must shorten all three lists together; what remains is the first line with its
    // direction and the colour of its second pin, 1.
    EXPECT_EQ(level.listLineNames, (std::vector<std::vector<int>>{{0, 1, 3}}));
    EXPECT_EQ(level.listLinesDirection, std::vector<bool>{true});
    EXPECT_EQ(level.listColors, std::vector<colour>{TintOf(1)});
    EXPECT_EQ(builder.currLineIndex(), 1);
}

TEST_F(PinRules_Recording, UndoWithNoLineIsRefused) {
    EXPECT_EQ(builder.UndoLastLine().error, "There is no line to undo.");
    builder.StartLevel();
    EXPECT_EQ(builder.UndoLastLine().error, "There is no line to undo.");
    RecordLine(true, {0, 1});
    EXPECT_TRUE(builder.UndoLastLine().ok());
    // One undo used up the only line, so a second must be refused without taking the index below
    // 0.
    EXPECT_EQ(builder.UndoLastLine().error, "There is no line to undo.");
    EXPECT_EQ(builder.currLineIndex(), 0);
}

TEST_F(PinRules_Recording, UndoDuringALineDropsOnlyThatLine) {
    builder.StartLevel();
    RecordLine(true, {0, 1});
    // Snapshot with one finished line; both undos below must bring the level back to exactly this.
    const Level oneLine = builder.level();

    builder.StartLine();  // direction not chosen yet
    ASSERT_TRUE(builder.UndoLastLine().ok());
    EXPECT_EQ(builder.level(), oneLine);

    // This time the open line already has a direction and a pin, and undo must drop both without
    // touching the finished line.
    builder.StartLine();
    builder.ChooseDirection(false);
    builder.PressPin(4);
    ASSERT_TRUE(builder.UndoLastLine().ok());
    EXPECT_EQ(builder.level(), oneLine);
    EXPECT_EQ(builder.state(), ToolState::LevelStarted);
    EXPECT_EQ(builder.currLineIndex(), 1);
    EXPECT_EQ(builder.lastPinName(), "");
}

TEST_F(PinRules_Recording, ResetReturnsToIdleWithTheSamePins) {
    builder.StartLevel();
    RecordLine(true, {0, 1});
    // Leaves a line open, so the reset has to clear unfinished work as well as the finished line.
    builder.StartLine();
    builder.ResetLevel();
    EXPECT_EQ(builder.state(), ToolState::Idle);
    EXPECT_EQ(builder.level(), Level{});
    EXPECT_EQ(builder.currLineIndex(), 0);
    // The pins survive the reset, but pressing one does nothing until a level, a line and a
    // direction are chosen again.
    EXPECT_EQ(builder.PinName(), 6);
    EXPECT_EQ(builder.PressPin(0), PinPress::NotRecording);
}

TEST_F(PinRules_Recording, StartingTheLevelAgainBetweenLinesStartsOver) {
    builder.StartLevel();
    RecordLine(true, {0, 1});
    // Accepted between lines, where it discards the finished ones. While a line is open the same
    // call is refused, as the out-of-order test below shows.
    ASSERT_TRUE(builder.StartLevel().ok());
    EXPECT_EQ(builder.level(), Level{});
    EXPECT_EQ(builder.currLineIndex(), 0);
}

TEST_F(PinRules_Recording, StepsOutOfOrderAreRefusedWithoutChangingTheLevel) {
    EXPECT_FALSE(builder.StartLine().ok());
    EXPECT_FALSE(builder.ChooseDirection(true).ok());
    EXPECT_EQ(builder.CanWrite().error, "Start a level before writing it.");
    EXPECT_FALSE(builder.EndLine().ok());

    builder.StartLevel();
    RecordLine(true, {0, 1});
    const Level before = builder.level();
    builder.StartLine();
    EXPECT_FALSE(builder.StartLine().ok());
    EXPECT_FALSE(builder.StartLevel().ok());
    EXPECT_EQ(builder.CanWrite().error, "End the current line before writing the level.");
    builder.ChooseDirection(false);
    EXPECT_FALSE(builder.ChooseDirection(true).ok());
    // The first entry belongs to the finished line and the second to the open one: a direction is
    // stored as soon as it is chosen, and the refused second choice does not replace it.
    EXPECT_EQ(builder.lineDirections(), (std::vector<bool>{true, false}));
    // The open line must still record and end normally after all the refusals above.
    builder.PressPin(2);
    builder.PressPin(3);
    EXPECT_TRUE(builder.EndLine().ok());
    EXPECT_EQ(builder.level().listLineNames.front(), before.listLineNames.front());
    EXPECT_EQ(builder.level().listLineNames.size(), 2u);
}

}  // namespace
