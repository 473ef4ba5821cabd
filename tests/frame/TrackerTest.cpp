// Analytics events as the service receives them: names, parameter order, one-based numbers and
// the time and vector texts, also under a device locale with a decimal comma.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

#include "frame/PlayerTracker.h"
#include "frame/rules/TrackerFormat.h"
#include "tests/frame/StubScreens.h"

using nlohmann::json;

namespace {

// Checks the events that PlayerTracker sends and the text formatters for times and vectors. The
// fixture starts a game, through which the tracker instance is reached; a test calls a logging
// method and compares the newest entry of the "analytics" answer with the expected JSON.
// Parameters are arrays of name and value pairs, so their order is part of each comparison. The
// formatter tests need no game, but the locale one changes process-wide state and puts it back at
// its end.
class Frame_Analytics : public ::testing::Test {
protected:
    Frame_Analytics() : game("Demo") {}
    // Gives null when nothing has been logged, so a comparison fails cleanly instead of taking the
    // last element of an empty array.
    json LastEvent() {
        json events = game.Ok("analytics")["events"];
        return events.empty() ? json() : events.back();
    }
    frame::PlayerTracker& Tracker() { return *frame::PlayerTracker::instance; }
    testsupport::GameHarness game;
};

TEST_F(Frame_Analytics, LevelEventsSendOneBasedNumbersAndTexts) {
    // Tracker() dereferences the instance unchecked, so the test stops here if there is none.
    ASSERT_TRUE(frame::PlayerTracker::instance);
    const json start = json::parse(
        R"j({"event":"screw_start","params":[["id_level",1],["booster_count","(2.00, 0.00, -1.00)"],["play_count",1]]})j");
    const json fail = json::parse(
        R"j({"event":"screw_fail","params":[["id_level",5],["level_time","00:59"],["level_action",12],["play_count",3]]})j");
    const json perk = json::parse(
        R"j({"event":"gameplay_booster","params":[["id_level",10],["id_booster",3],["level_time","10:00"],["play_count",1]]})j");
    const json winTime = json::parse(R"j(["level_time","01:35"])j");
    Tracker().LevelStartLogs(0, {2, 0, -1}, 1);
    EXPECT_EQ(LastEvent(), start);
    // Index 4 is sent as level 5, and 59.99 s becomes 00:59 because the fraction is dropped, not
    // rounded up to 01:00. The letter picks the event: 'f' for a fail, 'c' for a win.
    Tracker().LevelFailCompleteLogs(4, 59.99f, 12, 3, 'f');
    EXPECT_EQ(LastEvent(), fail);
    Tracker().LevelFailCompleteLogs(4, 95.7f, 30, 1, 'c');
    EXPECT_EQ(LastEvent()["event"], "screw_win");
    EXPECT_EQ(LastEvent()["params"][1], winTime);
    // Both indexes go up by one, level 9 to 10 and booster 2 to 3, while the play count is sent
    // unchanged.
    Tracker().PerkUseLogs(9, 2, 600, 1);
    EXPECT_EQ(LastEvent(), perk);
}

TEST_F(Frame_Analytics, AnUnknownResultLetterLogsNothing) {
    // The count is taken beforehand because starting the game may already have logged events.
    size_t before = game.Ok("analytics")["events"].size();
    Tracker().LevelFailCompleteLogs(0, 10, 1, 1, 'x');
    EXPECT_EQ(game.Ok("analytics")["events"].size(), before);
}

TEST_F(Frame_Analytics, PictureEventsCarryTheirCounts) {
    struct Case {
        // The four picture methods share one signature, so a member pointer lets a single loop
        // call them all with the same numbers.
        void (frame::PlayerTracker::*op)(int, int, int);
        const char* event;
    };
    const Case cases[] = {{&frame::PlayerTracker::ImageStart, "Image_Start"},
                          {&frame::PlayerTracker::LockedImageStart, "LockedImage_start"},
                          {&frame::PlayerTracker::ImageCompleted, "Image_Completed"},
                          {&frame::PlayerTracker::LockedImageCompleted, "LockedImage_Complete"}};
    for (const Case& c : cases) {
        (Tracker().*c.op)(17, 2, 5);
        // The arrays are spelled out because plain braces around pairs that begin with a string
        // would build a JSON object, which has no place for parameter order.
        json params = json::array({json::array({"image_no", 17}), json::array({"hint_count", 2}),
                                   json::array({"PaintBucket_count", 5})});
        EXPECT_EQ(LastEvent(), json({{"event", c.event}, {"params", params}}));
    }
    const json age = json::parse(R"j({"event":"Age","params":[["AgeRange",13]]})j");
    Tracker().AgeTracking(13);
    EXPECT_EQ(LastEvent(), age);
}

TEST_F(Frame_Analytics, TheFirstTrackerStaysTheInstance) {
    frame::PlayerTracker* first = frame::PlayerTracker::instance.Get();
    eng::GameObject* other = game.engine().CreateObject("Other Tracker");
    // Adding a second tracker must leave the shared pointer alone, or later events would go
    // through whichever one was created last.
    other->AddComponent<frame::PlayerTracker>();
    EXPECT_EQ(frame::PlayerTracker::instance.Get(), first);
}

TEST(Frame_TrackerFormat, TimeOfPlayDropsTheFractionAndPadsToTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Minutes do not roll over into hours: 3725 s is 62 times 60 plus 5, so 62:05. Two digits are
    // a minimum, as 6000 s gives 100:00.
    const Case cases[] = {{95.7f, "01:35"}, {3725, "62:05"},  {59.99f, "00:59"}, {0, "00:00"},
                          {600, "10:00"},   {6000, "100:00"}, {0.4f, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(frame::FormatPlayTime(c.seconds), c.text) << c.seconds;
}

// A decimal comma as many device locales have it.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Frame_TrackerFormat, VectorTextKeepsThePointUnderACommaLocale) {
    // The locale takes ownership of the facet, so it is not deleted here. A locale combined this
    // way has no name, so the C library's setting has to be switched separately below.
    std::locale oldGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    std::string oldC = std::setlocale(LC_NUMERIC, nullptr);
    // Takes the first locale the machine has. With none of them installed the C setting stays as
    // it was, and only the stream side runs with a comma.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    // A stream takes the global locale when it is constructed, so the probe has to be made after
    // the switch.
    std::ostringstream probe;
    probe << 1.5;
    ASSERT_EQ(probe.str(), "1,5") << "the comma locale must be in force for this test to mean anything";

    EXPECT_EQ(frame::FormatVectorF2(2, 0, -1), "(2.00, 0.00, -1.00)");
    // 1.005 has no exact float; the nearest one lies just below it, so two decimals give 1.00 and
    // not 1.01.
    EXPECT_EQ(frame::FormatVectorF2(1.005f, 12.5f, -0.25f), "(1.00, 12.50, -0.25)");

    // Both settings belong to the whole process, so leaving the comma in force would reach the
    // tests that run afterwards.
    std::setlocale(LC_NUMERIC, oldC.c_str());
    std::locale::global(oldGlobal);
}

}  // namespace
