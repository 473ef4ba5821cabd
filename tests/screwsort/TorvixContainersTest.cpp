// Boxes and the waiting bar in the scene: slot layouts, star tints, trims, the bar growing and
// re-centring around the locked extra slot, and a box that is full only once its last screw lands.
#include <gtest/gtest.h>

#include "TorvixScene.h"
#include "screwsort/GameManager.h"
#include "screwsort/TorvixArt.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

namespace {

// The key picks the frame of reference: "x" is the world position, "localX" the position relative
// to the parent, which does not depend on where the box stands.
std::vector<float> Xs(const std::vector<json>& slots, const char* key) {
    std::vector<float> xs;
    for (const json& s : slots) xs.push_back(s[key]);
    return xs;
}

// The tolerance is wider than in the rules tests because these positions come out of the running
// scene as floats.
void ExpectXs(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "slot " << i;
}

const std::vector<BinderType> kStarThird{BinderType::General, BinderType::General, BinderType::StartHead,
                                         BinderType::General};

// The nine screws fill the three boxes exactly: six ordinary greens make up the first box and the
// three ordinary slots of the second, the star green takes its star slot, and the two dark blues
// fill the last. Changing a box here means changing the screws with it, and the count of 9 in the
// trim test.
LevelTemplate ThreeBoxes() {
    std::vector<ScrewDef> screws;
    for (int i = 0; i < 6; ++i) screws.push_back(S(0, ColorName::Green));
    screws.push_back(S(0, ColorName::Green, BinderType::StartHead));
    screws.push_back(S(0, ColorName::DarkBlue));
    screws.push_back(S(0, ColorName::DarkBlue));
    return LooseLevel(screws,
                      {Box(ColorName::Green, Plain(3)), Box(ColorName::Green, kStarThird),
                       Box(ColorName::DarkBlue, Plain(2))},
                      5);
}

}  // namespace

TEST(Torvix_Containers, SlotLayoutsPerCapacityAndStarTint) {
    // Declared before the game so that the level content is in place when the scene starts and is
    // destroyed only after the game.
    StreamingFolder folder({ThreeBoxes()});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    ExpectXs(Xs(BoxSlots(game, 0), "x"), {-0.7f, 0.0f, 0.7f});  // centred at world x 0
    // Only the first box has arrived at the centre by now, so the other two are measured within
    // themselves.
    ExpectXs(Xs(BoxSlots(game, 1), "localX"), {-1.05f, -0.35f, 0.35f, 1.05f});
    ExpectXs(Xs(BoxSlots(game, 2), "localX"), {-0.4f, 0.4f});
    // The star slot of the green box shows its star in the scene palette's green; the others none.
    const json green = eng::ToJson(art::ScenePalette()[ToInt(ColorName::Green)]);
    const std::vector<json> slots = BoxSlots(game, 1);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i == 2) {
            EXPECT_EQ(slots[i]["slotType"], "StartHead");
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(slots[i]["starLogoColor"][c].get<float>(), green[c].get<float>(), 1e-3);
        } else {
            // Entry 3 is alpha: an ordinary slot still reports a star colour, but a fully
            // transparent one.
            EXPECT_EQ(slots[i]["starLogoColor"][3], 0.0) << "slot " << i << " has no star";
        }
    }
}

TEST(Torvix_Containers, SecondTrimIsFainterOnDarkBlueScrews) {
    StreamingFolder folder({ThreeBoxes()});
    GameHarness game("Torvix");
    json all = game.Run("dump Level");
    int checked = 0;
    Walk(all["roots"][0], [&](const json& n, const json*) {
        const json f = FieldsOf(n, "Screw");
        // The walk meets every node under the level; those without a Screw component yield null
        // and are skipped.
        if (f.is_null()) return;
        const float want = f["binderColor"] == "DarkBlue" ? 0.15f : 0.3f;
        EXPECT_NEAR(f["otherSpritesAlpha"][1].get<float>(), want, 1e-4) << f["binderColor"];
        EXPECT_EQ(n["name"], f["binderColor"]);  // screws are named after their colour
        ++checked;
    });
    // Without this count the test would also pass if the walk found no screws at all.
    EXPECT_EQ(checked, 9);
}

// The bar grows one slot at a time (the Drill and the rescue of a lost level call this).
struct GrowthCase {
    int currLevel;
    int slotsAdded;
    std::vector<float> xs;
    // Read only for level indexes from 2 on; below that the test expects no extra slot node at
    // all, whatever this says.
    bool extraShown;
    float extraX;
};

class Torvix_BarGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(Torvix_BarGrowth, RecentresAroundTheExtraSlot) {
    const GrowthCase& c = GetParam();
    // Level index 2 plays the third template, so three copies of the level are needed.
    StreamingFolder folder(Repeated(ThreeBoxes(), 3));
    auto game = StartAt(c.currLevel);
    game->Ok("wait 1");
    // Before any growth the five slots are centred alone at every level index, including those
    // with a locked slot. Room for that slot is made only when the bar is rearranged.
    ExpectXs(Xs(BarSlots(*game), "localX"), {-2, -1, 0, 1, 2});
    for (int i = 0; i < c.slotsAdded; ++i) scene::GameManager::instance()->AddWaitingSlotPerk();
    // Read before the game runs on, while the newest slot still has scale 0; after the wait it
    // must have reached 1.
    const std::vector<json> popping = BarSlots(*game);
    EXPECT_EQ(popping.back()["scale"], 0.0) << "the new slot pops in from nothing";
    game->Ok("wait 1");
    const std::vector<json> slots = BarSlots(*game);
    ExpectXs(Xs(slots, "localX"), c.xs);
    EXPECT_EQ(slots.back()["scale"], 1.0);
    const json extra = Node(*game, "WaitingBarParent/WaitingBar/ExtraSlot");
    // Two different kinds of absence: on the first two levels the node does not exist, later it
    // exists and is merely inactive once the bar has nine slots.
    if (c.currLevel < 2) {
        EXPECT_TRUE(extra.is_null()) << "the first two levels have no locked slot";
    } else {
        ASSERT_FALSE(extra.is_null());
        EXPECT_EQ(extra["active"], c.extraShown);
        if (c.extraShown) { EXPECT_NEAR(extra["localPosition"][0].get<float>(), c.extraX, 1e-4); }
    }
    const json bar = Fields(*game, "WaitingBarParent/WaitingBar", "WaitingBar");
    EXPECT_EQ(bar["capacity"], 5 + c.slotsAdded);
}

// Level indexes 0 and 1 centre six slots alone, from -2.5. Index 2 starts the same six at -3 and
// puts the locked slot at 3. With nine slots the locked one is gone and the row is centred again,
// from -4 to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Torvix_BarGrowth,
    ::testing::Values(GrowthCase{0, 1, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}, false, 0},
                      GrowthCase{1, 1, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}, false, 0},
                      GrowthCase{2, 1, {-3, -2, -1, 0, 1, 2}, true, 3.0f},
                      GrowthCase{2, 3, {-4, -3, -2, -1, 0, 1, 2, 3}, true, 4.0f},
                      GrowthCase{2, 4, {-4, -3, -2, -1, 0, 1, 2, 3, 4}, false, 0}));

TEST(Torvix_Containers, ABoxIsNotFullWhileItsLastScrewStillFlies) {
    StreamingFolder folder({ThreeBoxes()});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    // The kind filter leaves out the star screw, which the first box could not take. Any three of
    // the six ordinary greens fill its three slots.
    const std::vector<ScrewView> green = OnBoard(game, "Green", "Genral");
    for (int i = 0; i < 3; ++i) Tap(game, green[static_cast<std::size_t>(i)]);
    // All three slots are reserved at once, the box stays open until the third screw is down.
    int framesWithAllReserved = 0;
    bool sawFull = false;
    // Advances one frame per pass so that the lid and the full flag are compared with the landings
    // on each frame, including the one where the last screw comes down. The limit of 90 ends the
    // loop if that never happens, and sawFull then fails the test.
    for (int frame = 0; frame < 90 && !sawFull; ++frame) {
        const json box = Fields(game, "Boxes/Box 0", "Box");
        const std::vector<json> slots = BoxSlots(game, 0);
        bool allLanded = true;
        for (const json& s : slots) {
            // -1 marks an empty slot. None may be empty even on the first pass, since a slot is
            // reserved at the tap and not at the landing.
            EXPECT_NE(s["screw"], -1);
            allLanded = allLanded && s["screwLanded"].get<bool>();
        }
        ++framesWithAllReserved;
        EXPECT_EQ(box["isBoxFull"], allLanded);
        if (!allLanded) {
            EXPECT_FALSE(box["capShown"].get<bool>()) << "lid dropped with a screw in the air";
        } else {
            EXPECT_TRUE(box["capShown"].get<bool>()) << "the landing of the last screw closes the box";
        }
        sawFull = allLanded;
        game.Ok("frames 1");
    }
    EXPECT_TRUE(sawFull);
    // Guards against screws that land at once, which would satisfy the loop without ever testing a
    // box with a screw in the air.
    EXPECT_GT(framesWithAllReserved, 30) << "the flight lasts about 0.7 s";
}
