// The pop-it game played through the driver: presses by tap and by slide, the flip only after the
// last press's animation, the fill per face, the exit with its sound and particles, the next toy,
// the interstitial cadence and the soft pop sound.
#include <algorithm>
#include <map>
#include <set>

#include "BubblixScene.h"

using namespace bubblixtest;

// Leaves exactly one bubble unpressed at first, so the test can show that a nearly full face does
// not turn. The last tap then starts the timing that the waits below measure.
TEST(BubblixPlay, FlipWaitsForTheLastPressAnimationThenFillsTheBar) {
    GameHarness g("Bubblix", 3);
    ASSERT_TRUE(Ready(g));
    std::vector<Bubble> bubbles = Bubbles(g);
    ASSERT_GE(bubbles.size(), 12u);
    json start = Game(g);
    EXPECT_EQ(start["totalBubble"], int(bubbles.size()));
    for (size_t i = 0; i + 1 < bubbles.size(); ++i) Tap(g, bubbles[i]);
    g.Ok("wait 0.5");
    EXPECT_EQ(Game(g)["ModelFlip"], 0);
    EXPECT_EQ(Game(g)["popBubbles"], int(bubbles.size()) - 1);
    Tap(g, bubbles.back());
    // The press's animation lasts 0.45 s: no flip before it ends.
    g.Ok("wait 0.2");
    // Right after the last tap the toy still counts as taking presses; canPop drops only when the
    // flip itself starts.
    EXPECT_EQ(Game(g)["ModelFlip"], 0);
    EXPECT_EQ(Game(g)["canPop"], true);
    g.Ok("wait 0.4");
    json flipped = Game(g);
    EXPECT_EQ(flipped["ModelFlip"], 1);
    EXPECT_EQ(flipped["canPop"], false) << "presses refused while it turns";
    EXPECT_EQ(flipped["rotation"], true);
    int total = flipped["TotalFlips"];
    // FilledAmount holds the new share as soon as the flip is counted, while fill is compared only
    // after another second. With four flips in total both come to 0.25.
    EXPECT_NEAR(float(Game(g)["FilledAmount"]), 1.0f / float(total), 1e-4);
    for (const Bubble& b : Bubbles(g)) EXPECT_NEAR(b.weight, 100, 1) << "pushed in: " << b.path;
    g.Ok("wait 1");
    json back = Game(g);
    EXPECT_EQ(back["canPop"], true);
    EXPECT_EQ(back["side"], -1);
    EXPECT_NEAR(float(back["fill"]), 1.0f / float(total), 1e-3);
    // The second face is tried only when it is not the last one. With two flips in total the toy
    // would leave after it, and the weights read below would not belong to this toy.
    if (total > 2) {
        PressFace(g);
        // Longer than the 0.45 s press animation, so the weights have reached their end value of 0
        // when they are read.
        g.Ok("wait 0.6");
        for (const Bubble& b : Bubbles(g)) EXPECT_NEAR(b.weight, 0, 1) << "pressed back out: " << b.path;
        g.Ok("wait 0.6");
        EXPECT_NEAR(float(Game(g)["fill"]), 2.0f / float(total), 1e-3);
    }
}

TEST(BubblixPlay, ASlidePressesEachBubbleOnceAndSlidingBackDoesNothing) {
    GameHarness g("Bubblix", 5);
    ASSERT_TRUE(Ready(g));
    std::vector<Bubble> all = Bubbles(g);
    // The longest row of one group: bubbles sharing a screen height.
    std::map<int, std::vector<Bubble>> rows;
    // Rounding the height to a whole pixel makes one key per row, so 611.8 and 612.3 both land
    // under 612 despite float noise.
    for (const Bubble& b : all) rows[int(std::lround(b.y))].push_back(b);
    std::vector<Bubble> row;
    for (auto& [y, r] : rows)
        if (r.size() > row.size()) row = r;
    ASSERT_GE(row.size(), 3u);
    // Sorted by x, so front and back are the two ends of the row and the slide passes over the
    // bubbles between them.
    std::sort(row.begin(), row.end(), [](const Bubble& a, const Bubble& b) { return a.x < b.x; });
    // Moves the finger from one end to the other in 24 steps with a frame after each, so the game
    // sees it on the way and not just at the ends. A row 240 pixels wide gives steps of 10 pixels.
    // The height stays that of the starting bubble.
    auto slide = [&](bool forward) {
        const Bubble& first = forward ? row.front() : row.back();
        const Bubble& last = forward ? row.back() : row.front();
        g.Ok("down " + std::to_string(first.x) + " " + std::to_string(first.y));
        g.Ok("frames 1");
        for (int k = 1; k <= 24; ++k) {
            float t = float(k) / 24;
            g.Ok("move " + std::to_string(first.x + (last.x - first.x) * t) + " " + std::to_string(first.y));
            g.Ok("frames 1");
        }
        g.Ok("up " + std::to_string(last.x) + " " + std::to_string(last.y));
        g.Ok("frames 2");
    };
    slide(true);
    for (const Bubble& b : Bubbles(g)) {
        bool inRow = std::any_of(row.begin(), row.end(), [&](const Bubble& r) { return r.path == b.path; });
        EXPECT_EQ(b.presses, inRow ? 1 : 0) << b.path;
    }
    EXPECT_EQ(Game(g)["pops"], int(row.size())) << "one pop sound per bubble";
    // The same bubbles are crossed again on the same face, so neither their press counts nor
    // popBubbles may grow.
    slide(false);
    g.Ok("wait 0.6");
    for (const Bubble& b : Bubbles(g)) {
        bool inRow = std::any_of(row.begin(), row.end(), [&](const Bubble& r) { return r.path == b.path; });
        EXPECT_EQ(b.presses, inRow ? 1 : 0) << "sliding back on the same face: " << b.path;
    }
    EXPECT_EQ(Game(g)["popBubbles"], int(row.size()));
}

TEST(BubblixPlay, AToyPlayedToItsEndLeavesWithSoundAndParticlesAndTheNextArrives) {
    GameHarness g("Bubblix", 7);
    ASSERT_TRUE(Ready(g));
    json first = Game(g);
    // Read before any press, because the announcement has to be compared later with the toy that
    // really arrives.
    int next = first["Next_Model"];
    int total = first["TotalFlips"];
    for (int face = 1; face <= total; ++face) {
        PressFace(g);
        ASSERT_TRUE(WaitFor(
            g, [&] { return Game(g)["ModelFlip"] == face; }, 2));
        // Only faces before the last are followed by a wait for the next face. After the last one
        // the state is read at once, while the fill still belongs to the finished toy.
        if (face < total) {
            ASSERT_TRUE(WaitFor(
                g, [&] { return Game(g)["canPop"] == true; }, 2));
            g.Ok("wait 0.5");
        }
    }
    json done = Game(g);
    EXPECT_NEAR(float(done["FilledAmount"]), 1.0f, 1e-4);
    EXPECT_GT(int(done["PSaEmitted"]), 0);
    EXPECT_GT(int(done["PSbEmitted"]), 0);
    bool completeSound = false;
    std::vector<json> sounds = Events(g, "sound");
    for (const json& e : sounds)
        if (e["clip"].get<std::string>().find("complete") != std::string::npos) completeSound = true;
    EXPECT_TRUE(completeSound) << "the completion sound plays: " << json(sounds).dump().substr(0, 3000);
    // The played count alone is not enough: the checks below need a next toy that has also arrived
    // and takes presses.
    ASSERT_TRUE(WaitFor(
        g, [&] { return Game(g)["totalModelPlayed"] == 1 && Game(g)["canPop"] == true; }, 4));
    json arrived = Game(g);
    EXPECT_EQ(arrived["toy"], next) << "the announced next toy comes in";
    EXPECT_EQ(arrived["ModelFlip"], 0);
    EXPECT_NEAR(float(arrived["fill"]), 0.0f, 1e-4);
    EXPECT_EQ(arrived["side"], 1);
    EXPECT_FALSE(Bubbles(g).empty());
}

TEST(BubblixPlay, TheFirstInterstitialComesAfterThreeToFiveToys) {
    // Each seed gets its own game, so the count of toys starts from nothing both times.
    for (uint64_t seed : {11u, 12u}) {
        GameHarness g("Bubblix", seed);
        g.Ok("ads set interstitial yes");
        ASSERT_TRUE(Ready(g));
        g.Run("events");
        int shownAfter = -1;
        // Stops at the first toy after which a request is seen, so shownAfter is the number of
        // toys played by then. If five toys bring no request it stays -1 and fails the lower
        // bound.
        for (int toy = 1; toy <= 5 && shownAfter < 0; ++toy) {
            PlayToy(g);
            json s = Game(g);
            ASSERT_EQ(s["totalModelPlayed"], toy);
            for (const json& e : Events(g, "ad"))
                if (e["ad"] == "interstitial" && e["event"] == "requested") shownAfter = toy;
            if (toy < 3) { EXPECT_EQ(s["interstitials"], 0) << "seed " << seed; }
        }
        EXPECT_GE(shownAfter, 3) << "seed " << seed;
        EXPECT_LE(shownAfter, 5) << "seed " << seed;
        EXPECT_EQ(Game(g)["adFrequency"], 0) << "the count starts again";
    }
}

TEST(BubblixPlay, AfterASoftToyEveryLaterToyUsesTheSoftPop) {
    // The seed is searched for, not fixed, because the test needs a first toy of mode Nothing,
    // which the next check expects to be a soft one.
    uint64_t seed = SeedWithFirstMode("Nothing");
    GameHarness g("Bubblix", seed);
    ASSERT_TRUE(Ready(g));
    EXPECT_EQ(Game(g)["isSimpleDimple"], true);
    Tap(g, Bubbles(g).front());
    EXPECT_EQ(Game(g)["lastPopClip"], 0);
    float v = Game(g)["lastPopVolume"];
    EXPECT_GE(v, 0.3f);
    EXPECT_LE(v, 0.65f);
    // Plays the soft toy to its end so that the next one, whatever its mode, can be checked for
    // clip 0 as well. The failure message names that toy and its mode.
    PlayToy(g);
    json next = Game(g);
    Tap(g, Bubbles(g).front());
    EXPECT_EQ(Game(g)["lastPopClip"], 0) << "toy " << next["toyName"] << " (" << next["gameMode"] << ")";

    // A normal toy at the start of a scene uses the seven normal pops, loud.
    GameHarness n("Bubblix", SeedWithFirstMode("All"));
    // A second game is needed here, since in the first one the soft pop carries over to later
    // toys.
    ASSERT_TRUE(Ready(n));
    std::set<int> clips;
    for (const Bubble& b : Bubbles(n)) {
        Tap(n, b);
        json s = Game(n);
        clips.insert(int(s["lastPopClip"]));
        EXPECT_GE(float(s["lastPopVolume"]), 0.95f);
    }
    // Clip 0 is the soft pop and must not turn up. Three different clips are enough to show
    // variety; one face need not bring out all seven.
    EXPECT_FALSE(clips.count(0));
    EXPECT_GE(clips.size(), 3u);
}

TEST(BubblixPlay, MusicSwitchedOffSilencesPresses) {
    GameHarness g("Bubblix", 3);
    // Stored before the toy is ready, so the setting is in place before the first press.
    g.Ok("pref set isMusicOn int 0");
    ASSERT_TRUE(Ready(g));
    Tap(g, Bubbles(g).front());
    // The pops field counts sounds and not presses, which is why it stays 0 while the bubble's own
    // count goes to 1.
    EXPECT_EQ(Game(g)["pops"], 0);
    EXPECT_EQ(Bubbles(g).front().presses, 1) << "the bubble still presses";
}

TEST(BubblixPlay, DraggingTiltsTheToyAndReleaseSettlesIt) {
    GameHarness g("Bubblix", 3);
    ASSERT_TRUE(Ready(g));
    auto follow = [&] { return FieldsOf(Node(g, "Stand/Toy"), "cameraFollow"); };
    // A drag on the table below the toy (no bubble under the finger).
    g.Ok("down 300 1300");
    // Ten steps of 20 right and 8 down end at 500, 1380, the same point where the finger is lifted
    // below, so the release adds no movement.
    for (int k = 1; k <= 10; ++k) {
        g.Ok("move " + std::to_string(300 + 20 * k) + " " + std::to_string(1300 + 8 * k));
        g.Ok("frames 1");
    }
    // The finger stays down and still for these frames, so the tilt is read while held and not
    // after settling.
    g.Ok("frames 10");
    json held = follow();
    EXPECT_GT(float(held["yAxis"]), 1.0f) << held.dump();
    EXPECT_LE(float(held["yAxis"]), 5.0f) << "tilt is capped";
    // Dragging down turns xAxis negative, and its limit of 3 is tighter than the 5 allowed for
    // yAxis.
    EXPECT_LT(float(held["xAxis"]), 0.0f);
    EXPECT_GE(float(held["xAxis"]), -3.0f);
    g.Ok("up 500 1380");
    g.Ok("wait 1");
    json settled = follow();
    EXPECT_NEAR(float(settled["yAxis"]), 0, 0.05);
    EXPECT_NEAR(float(settled["xAxis"]), 0, 0.05);
    for (const Bubble& b : Bubbles(g)) EXPECT_EQ(b.presses, 0);
}

TEST(BubblixPlay, BackGoesHomeThroughTheSceneChanger) {
    // Starts at Home and goes to Bubblix from there, so the test covers both the change of
    // multi-touch on entry and its return on leaving.
    GameHarness g("Home");
    g.Ok("goto Bubblix");
    ASSERT_TRUE(Ready(g));
    EXPECT_FALSE(g.engine().input().multiTouchEnabled) << "one finger at a time on the toy";
    g.Ok("click Canvas/Back");
    EXPECT_TRUE(WaitFor(
        g, [&] { return !Node(g, "Home").is_null(); }, 5))
        << "the home screen comes back";
    // The game's node has to be gone, not just hidden behind the home screen.
    EXPECT_TRUE(Node(g, "PopitGame").is_null());
    EXPECT_TRUE(g.engine().input().multiTouchEnabled) << "the other modes pinch again";
}
