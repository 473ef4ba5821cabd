// Careless play: the back key with each panel open closes only the top one, taps under a panel
// reach nothing beneath it, presses while the toy leaves change nothing, and rapid tab switching
// leaves one list showing under one raised tab.
#include "BubblixScene.h"

using namespace bubblixtest;

namespace {

// Drives the game with the harness's text commands and judges it by JSON read back from scene
// nodes and from the game's own fields. Each test waits for Ready, acts at an awkward moment, then
// lets the game settle before it checks. Tests that depend on which dressing tabs exist take a
// seed from SeedWithFirstMode, which fixes the first toy's mode. An absent node reads as not
// active here, since the object check comes before the field is looked up.
bool Active(GameHarness& g, const std::string& path) {
    json n = Node(g, path);
    return n.is_object() && n["activeInHierarchy"] == true;
}

// Sums over the bubbles listed at the moment of the call, so after a change of toy it speaks for
// the new one.
int Presses(GameHarness& g) {
    int n = 0;
    for (const Bubble& b : Bubbles(g)) n += b.presses;
    return n;
}

}  // namespace

TEST(BubblixCareless, BackKeyClosesTheColourPanelFirstThenLeaves) {
    GameHarness g("Home");
    g.Ok("goto Bubblix");
    ASSERT_TRUE(Ready(g));
    ASSERT_TRUE(Active(g, "Canvas/Effects/Scroller/Colours/Color"));
    g.Ok("click Canvas/Effects/Scroller/Colours/Color");
    g.Ok("wait 0.6");
    ASSERT_TRUE(Active(g, "Canvas/ColorPanel"));
    g.Ok("key back");
    g.Ok("wait 1");
    EXPECT_FALSE(Active(g, "Canvas/ColorPanel")) << "the back key closes the picker";
    // The PopitGame node still being there shows that the same key press did not also leave the
    // scene.
    EXPECT_FALSE(Node(g, "PopitGame").is_null()) << "and only the picker";
    EXPECT_EQ(Node(g, "Stand/Toy")["active"], true) << "the toy comes back";
    g.Ok("key back");
    EXPECT_TRUE(WaitFor(
        g, [&] { return !Node(g, "Home").is_null(); }, 5))
        << "with nothing open, back goes home";
}

TEST(BubblixCareless, TapsUnderTheColourPanelReachNothingBeneathIt) {
    GameHarness g("Bubblix", SeedWithFirstMode("All"));
    ASSERT_TRUE(Ready(g));
    // Taken before the picker opens, because the toy is hidden behind it; the taps below aim at
    // these remembered places.
    const std::vector<Bubble> bubbles = Bubbles(g);
    ASSERT_FALSE(bubbles.empty());
    g.Ok("click Canvas/Effects/Scroller/Colours/Color");
    g.Ok("wait 0.6");
    ASSERT_TRUE(Active(g, "Canvas/ColorPanel"));
    // Where the toy's bubbles, the tabs, the back button and the reset button are.
    for (const Bubble& b : bubbles) Tap(g, b);
    for (const char* under :
         {"Canvas/Effects/SelectMode/Stickers", "Canvas/Back", "Canvas/Effects/Scroller/Colours/Reset"}) {
        json n = Node(g, under);
        ASSERT_TRUE(n.is_object()) << under;
        // A tap at raw coordinates goes to whatever lies on top there, and the reply's took.path
        // names it.
        json a = g.Ok("tap " + std::to_string(float(n["screen"][0])) + " " +
                      std::to_string(float(n["screen"][1])));
        EXPECT_NE(a["took"]["path"], under) << "the panel's backdrop takes the touch";
        // Run is used because a refusal is the wanted answer. A reply without an "ok" field counts
        // as true and so fails the check.
        EXPECT_EQ(g.Run("click " + std::string(under)).value("ok", true), false) << under << " is covered";
    }
    g.Ok("wait 0.5");
    EXPECT_TRUE(Active(g, "Canvas/ColorPanel"));
    EXPECT_EQ(Game(g)["CurrentSelectedIndex"], 0) << "no tab changed";
    g.Ok("click Canvas/ColorPanel/Panel/Close");
    g.Ok("wait 0.8");
    // Counted only after the picker has closed and the toy is back on the stand.
    EXPECT_EQ(Presses(g), 0) << "no bubble was pressed under the panel";
    EXPECT_EQ(Game(g)["popBubbles"], 0);
    EXPECT_EQ(Node(g, "PopitGame").is_null(), false);
}

TEST(BubblixCareless, PressesWhileTheToyLeavesChangeNothing) {
    GameHarness g("Bubblix", 7);
    ASSERT_TRUE(Ready(g));
    int total = Game(g)["TotalFlips"];
    // Plays every face but the last: with a total of 2 it runs once, for face 1. Waiting for both
    // ModelFlip and canPop makes sure that the next face is up and takes presses before the loop
    // goes on.
    for (int face = 1; face < total; ++face) {
        PressFace(g);
        ASSERT_TRUE(WaitFor(
            g, [&] { return Game(g)["ModelFlip"] == face && Game(g)["canPop"] == true; }, 3));
        g.Ok("wait 0.5");
    }
    // The last face's bubbles are remembered before they are pressed, so the loop below can keep
    // tapping the same places while the toy moves away.
    std::vector<Bubble> last = Bubbles(g);
    PressFace(g);
    // Keep pressing and sliding over the leaving toy until the next one takes presses.
    for (int round = 0; round < 12 && Game(g)["totalModelPlayed"] == 0; ++round) {
        for (const Bubble& b : last) Tap(g, b);
        g.Ok("down 200 900");
        g.Ok("move 900 1000");
        g.Ok("up 900 1000");
        g.Ok("frames 4");
    }
    ASSERT_TRUE(WaitFor(
        g, [&] { return Game(g)["totalModelPlayed"] == 1 && Game(g)["canPop"] == true; }, 4));
    json arrived = Game(g);
    EXPECT_EQ(arrived["ModelFlip"], 0);
    EXPECT_EQ(arrived["popBubbles"], 0) << "no press of the leaving toy counts for the new one";
    EXPECT_EQ(Presses(g), 0);
    EXPECT_EQ(int(Bubbles(g).size()), int(arrived["totalBubble"]));
    // Once it has settled, the new toy plays through as usual.
    g.Ok("wait 0.6");
    PlayToy(g);
    EXPECT_EQ(Game(g)["totalModelPlayed"], 2);
}

TEST(BubblixCareless, RapidTabSwitchingLeavesOneListUnderOneRaisedTab) {
    GameHarness g("Bubblix", SeedWithFirstMode("All"));
    ASSERT_TRUE(Ready(g));
    const char* tabs[] = {"Colours", "Stickers", "Surfaces"};
    // Indexes into `tabs`. The order holds a double tap on one tab (1, 1) and ends on 2, the value
    // expected of CurrentSelectedIndex below.
    const int order[] = {1, 2, 0, 2, 1, 1, 0, 2, 1, 0, 1, 2};
    for (int t : order) {
        // Run, not Ok: a single click may be refused in the rush, and what counts is the state at
        // the end.
        g.Run(std::string("click Canvas/Effects/SelectMode/") + tabs[t]);
        g.Ok("frames 1");
    }
    g.Ok("wait 1");
    json game = Game(g);
    int shown = game["CurrentSelectedIndex"];
    EXPECT_EQ(shown, 2) << "the last tab tapped is shown";
    const char* lists[] = {"Colours", "Stickers", "Surfaces"};
    // One index serves the tab, its list and CurrentSelectedIndex. With 2 shown, Surfaces must be
    // active and its tab at scale 1.25, while the other two lists are hidden and their tabs are at
    // 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Active(g, std::string("Canvas/Effects/Scroller/") + lists[i]), i == shown) << lists[i];
        json tab = Node(g, std::string("Canvas/Effects/SelectMode/") + tabs[i]);
        EXPECT_NEAR(float(tab["scale"][0]), i == shown ? 1.25f : 1.0f, 1e-3) << tabs[i];
    }
    // Beyond the right list being visible, the toy must wear the surface that this tab has
    // selected.
    EXPECT_TRUE(game["isShader"] == true);
    EXPECT_EQ(game["surfaceShown"], game["selected_Shader"]);
}

TEST(BubblixCareless, ADragOnTheDressingPanelLeavesTheToyStill) {
    GameHarness g("Bubblix", SeedWithFirstMode("All"));
    ASSERT_TRUE(Ready(g));
    // The panel's left margin, beside its lists: no button there.
    json a = g.Ok("down 25 1750");
    EXPECT_EQ(a["took"]["path"], "Canvas/Effects") << a.dump();
    // The comma keeps a frame after each move, so the game sees a drag in three steps and not one
    // jump.
    for (int y : {1700, 1600, 1500}) g.Ok("move 25 " + std::to_string(y)), g.Ok("frames 1");
    // Read while the finger is still down, so a tilt cannot have been undone by the release.
    json follow = FieldsOf(Node(g, "Stand/Toy"), "cameraFollow");
    EXPECT_NEAR(float(follow["yAxis"]), 0, 1e-4) << "the toy does not tilt";
    EXPECT_NEAR(float(follow["xAxis"]), 0, 1e-4);
    g.Ok("up 25 1500");
    EXPECT_EQ(Presses(g), 0);
}

TEST(BubblixCareless, TheColourPanelOpenedWhileTheToyLeavesLeavesTheNextToyShownAndPlayable) {
    GameHarness g("Bubblix", SeedWithFirstMode("ColorOnly"));
    ASSERT_TRUE(Ready(g));
    int total = Game(g)["TotalFlips"];
    for (int face = 1; face < total; ++face) {
        PressFace(g);
        ASSERT_TRUE(WaitFor(
            g, [&] { return Game(g)["ModelFlip"] == face && Game(g)["canPop"] == true; }, 3));
        g.Ok("wait 0.5");
    }
    PressFace(g);
    // ModelFlip reaching the total marks the last face as done: with 2 faces the loop above waited
    // for 1 and this waits for 2. The toy has not been counted as played yet.
    ASSERT_TRUE(WaitFor(
        g, [&] { return Game(g)["ModelFlip"] == total; }, 2));
    // The last face is done and the toy is on its way out: open the picker, wait, close it.
    g.Ok("click Canvas/Effects/Scroller/Colours/Color");
    // Keeps the picker open while the change of toys is under way, so the new toy's arrival has to
    // cope with a stand that the picker has hidden.
    g.Ok("wait 2");
    g.Ok("click Canvas/ColorPanel/Panel/Close");
    ASSERT_TRUE(WaitFor(
        g, [&] { return Game(g)["totalModelPlayed"] == 1 && Game(g)["canPop"] == true; }, 5));
    g.Ok("wait 1");
    EXPECT_FALSE(Active(g, "Canvas/ColorPanel"));
    json toy = Node(g, "Stand/Toy");
    ASSERT_TRUE(toy.is_object());
    // activeInHierarchy also covers the toy's parents, so a stand left hidden would fail here too.
    EXPECT_EQ(toy["activeInHierarchy"], true) << "the new toy shows";
    EXPECT_EQ(int(Bubbles(g).size()), int(Game(g)["totalBubble"]));
    PlayToy(g);
    EXPECT_EQ(Game(g)["totalModelPlayed"], 2);
}
