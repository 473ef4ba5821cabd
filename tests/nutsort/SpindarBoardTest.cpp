// [Spindar][Board] The board a level picture makes, seen through the driver: nut count and
// placement, the alpha threshold, colour rounding, markers, the shuffle choice, the picture a
// stored level plays, and a one-colour picture won by the first move.
#include <set>

#include "SpindarScene.h"

using namespace spindartest;

namespace {

// Distance between neighbouring nuts in the board's local units, across and up. The expected
// positions below are built from these two numbers.
constexpr float kX = 7.14f, kY = 7.2f;

// Finds the nut by its "pos" field, not by child order or name. Returns a null json when no nut
// sits at (x, y), so callers that index the result straight away must ask for a pixel that holds
// one.
json NutNode(GameHarness& g, int x, int y) {
    json board = Node(g, "Board");
    for (const json& n : board["children"]) {
        json f = FieldsOf(n, "Nut");
        if (!f.is_null() && f["pos"][0] == x && f["pos"][1] == y) return n;
    }
    return nullptr;
}

}  // namespace

TEST(SpindarBoard, OddPicturesAreCentredAndEvenOnesShiftHalfAStep) {
    GameHarness g("Demo");
    PictureFolder pics({{0, Filled(5, 5, kRed)}, {1, Filled(4, 4, kRed)}});
    Load(g, 0);
    EXPECT_EQ(Nuts(g).size(), 25u);
    json n = NutNode(g, 0, 0);
    // Five columns run from 0 to 4 with column 2 at the centre, so column 0 lies at -2 x 7.14 =
    // -14.28 and column 4 at +14.28.
    EXPECT_NEAR(n["localPosition"][0].get<float>(), -2 * kX, 1e-4);
    EXPECT_NEAR(n["localPosition"][1].get<float>(), -2 * kY, 1e-4);
    EXPECT_NEAR(NutNode(g, 4, 4)["localPosition"][0].get<float>(), 2 * kX, 1e-4);
    // Draw orders: lower rows over higher ones.
    EXPECT_EQ(FieldsOf(NutNode(g, 0, 0), "SpriteRenderer")["sortingOrder"], 5);
    EXPECT_EQ(FieldsOf(NutNode(g, 0, 4), "SpriteRenderer")["sortingOrder"], 1);
    Load(g, 1);
    EXPECT_EQ(Nuts(g).size(), 16u);
    n = NutNode(g, 0, 0);
    EXPECT_NEAR(n["localPosition"][0].get<float>(), -2 * kX + 0.5f * kX, 1e-4);
    // The shift is half the horizontal step on this axis too: -14.4 + 3.57 = -10.83. Half of kY
    // would give -10.8, which the tolerance tells apart.
    EXPECT_NEAR(n["localPosition"][1].get<float>(), -2 * kY + 0.5f * kX, 1e-4);
}

TEST(SpindarBoard, AlphaRoundingAndMarkers) {
    nutsort::Picture p = Filled(6, 5, kBlue);
    p.pixels[0] = {0.9f, 0.1f, 0.1f, 0.49f};  // background
    p.pixels[1] = {0.9f, 0.1f, 0.1f, 0.5f};   // a nut
    // This pixel and the next differ by up to 0.04 a channel, but to one decimal both are 0.1,
    // 0.5, 1.0, so their nuts must share a name.
    p.pixels[2] = {0.12f, 0.5f, 0.98f, 1};
    p.pixels[3] = {0.08f, 0.54f, 1.0f, 1};
    p.pixels[4] = kMarker;
    GameHarness g("Demo");
    PictureFolder pics({{0, p}});
    Load(g, 0);
    const std::vector<NutView> nuts = Nuts(g);
    // Of 6 x 5 = 30 pixels only the one with alpha 0.49 makes no nut; alpha 0.5 is already enough.
    EXPECT_EQ(nuts.size(), 29u);
    EXPECT_EQ(At(nuts, 0, 0), nullptr);
    ASSERT_NE(At(nuts, 1, 0), nullptr);
    EXPECT_EQ(At(nuts, 2, 0)->name, At(nuts, 3, 0)->name);
    const NutView* marker = At(nuts, 4, 0);
    EXPECT_EQ(marker->tag, "MultiAd");
    EXPECT_EQ(marker->screw, "");
    EXPECT_EQ(marker->sprite["sprite"], "MultiNutAd");
    // 29 nuts, the marker included: 145 s.
    EXPECT_EQ(TimerFields(g)["totalTime"], 145.0);
    // Five seconds a nut: 29 x 5 = 145 s, which is 2 min 25 s.
    EXPECT_EQ(TimerFields(g)["timeString"], "02:25");
}

TEST(SpindarBoard, ShuffleChoiceFollowsLevelAndMarkers) {
    nutsort::Picture marked = Filled(5, 4, kRed);
    for (int i = 0; i < 8; ++i) marked.pixels[static_cast<size_t>(i)] = kBlue;
    marked.pixels[19] = kMarker;
    nutsort::Picture plain = Filled(5, 4, kRed);
    for (int i = 0; i < 8; ++i) plain.pixels[static_cast<size_t>(i)] = kBlue;
    GameHarness g("Demo");
    {
        // The same marked picture stands at both levels, so only the level number can change the
        // choice. The block destroys this folder before the plain one is made.
        PictureFolder pics({{6, marked}, {7, marked}});
        Load(g, 6);
        EXPECT_EQ(Controller(g)["shuffle"], "standard");
        Load(g, 7);
        EXPECT_EQ(Controller(g)["shuffle"], "full");
    }
    PictureFolder pics({{7, plain}});
    // Level 7 without a marker goes back to "standard": the full shuffle needs both the level and
    // the marker.
    Load(g, 7);
    EXPECT_EQ(Controller(g)["shuffle"], "standard");
}

TEST(SpindarBoard, StoredLevelPastTheLastPicturePlaysAnotherEachLoad) {
    GameHarness g("Demo");
    std::set<int> seen;
    for (int i = 0; i < 4; ++i) {
        Load(g, 300);
        const int n = Controller(g)["pictureNumber"];
        EXPECT_GE(n, 6);
        EXPECT_LE(n, 273);
        seen.insert(n);
        // Only the picture is replaced; the stored level stays 300.
        EXPECT_EQ(Controller(g)["Level_SP"], 300);
    }
    // Repeats are allowed among the four loads, as long as they are not all the same picture.
    EXPECT_GT(seen.size(), 1u);
}

TEST(SpindarBoard, OneColourPictureIsWonByTheFirstMove) {
    GameHarness g("Demo");
    PictureFolder pics({{0, Filled(3, 3, kRed)}});
    Load(g, 0);
    std::vector<NutView> nuts = Nuts(g);
    const json c = Controller(g);
    EXPECT_EQ(c["unSolvedNuts"], 0);
    const NutView* hole = At(nuts, c["emptyNut"][0], c["emptyNut"][1]);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->tag, "empty");
    // With one colour every screw fits every nut, so any nut but the hole will do: index 1 if the
    // hole is index 0, otherwise index 0. `hole` points into `nuts`, which must therefore stay
    // unchanged until the last tap.
    const NutView& from = nuts[hole == &nuts[0] ? 1 : 0];
    Tap(g, from);
    g.Run("frames 2");
    Tap(g, *hole);
    // Level 0: the win panel follows without the wave.
    ASSERT_TRUE(WaitFor(
        g, [&] { return FieldsOf(Node(g, "GamePlayUI"), "GamePlayUI")["currentPanel"] == "WinPanel"; }, 2));
    EXPECT_TRUE(WaitFor(
        g, [&] { return Controller(g)["starsFilled"] == 3; }, 1));
    EXPECT_TRUE(Controller(g)["gameOver"].get<bool>());
}

TEST(SpindarBoard, IntroWaveFromLevelTwo) {
    GameHarness g("Demo");
    g.Ok("pref set Spindra_Level int 1");
    g.Ok("scene Spindar");
    g.Run("frames 3");
    // Up to level 1 the nuts stand at full size from the start. From level 2 they begin near zero,
    // and the board is ready only later.
    for (const NutView& n : Nuts(g)) EXPECT_FLOAT_EQ(n.scale, 1);
    g.Ok("pref set Spindra_Level int 2");
    g.Ok("scene Spindar");
    g.Run("frames 3");
    for (const NutView& n : Nuts(g)) EXPECT_LT(n.scale, 0.01f);
    EXPECT_TRUE(WaitFor(
        g, [&] { return Ready(g); }, 5));
}
