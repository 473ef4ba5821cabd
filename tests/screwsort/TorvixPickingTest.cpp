// Touch picking on the board: the screw on the highest layer under the finger is taken, a screw
// under a higher plate is refused with a camera shake, and plates swing and fall only once fewer
// than two screws hold them.
#include <gtest/gtest.h>

#include <cmath>

#include "TorvixScene.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

namespace {

// Plate A (layer 8) holds red screws at (0, 0) and (-0.6, -0.6); plate B (layer 9) covers the
// right part of the first one and holds blue screws at (0.32, 0) and (0.75, 0.2), so the heads
// of (0, 0) and (0.32, 0) overlap.
LevelTemplate Overlap() {
    LayerDef low{8,
                 {SquarePlate("A", {0, 0}, 1.0, {{0, 0}, {-0.6, -0.6}},
                              {S(0, ColorName::Red), S(1, ColorName::Red)})}};
    LayerDef high{9,
                  {SquarePlate("B", {0.55, 0}, 0.45, {{0.32, 0}, {0.75, 0.2}},
                               {S(0, ColorName::DarkBlue), S(1, ColorName::DarkBlue)})}};
    return MakeLevel({low, high}, {Box(ColorName::DarkBlue, Plain(2)), Box(ColorName::Red, Plain(2))}, 5);
}

json CameraPos(GameHarness& g) { return Node(g, "Main Camera")["position"]; }

}  // namespace

TEST(Torvix_Picking, HighestLayerWinsAndACoveredScrewShakesTheCamera) {
    StreamingFolder folder({Overlap()});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    const std::map<int, ScrewView> screws = Screws(game);
    const ScrewView& low = screws.at(0);       // red at (0, 0), layer 8
    const ScrewView& high = screws.at(2);      // blue at (0.32, 0), layer 9
    const float k = (high.x - low.x) / 0.32f;  // screen pixels per level unit
    const json rest = CameraPos(game);

    // The left edge of the red head: only that screw is under the finger, and plate B covers it.
    const std::string blockedTap = "tap " + std::to_string(low.x - 0.15f * k) + " " + std::to_string(low.y);
    game.Ok(blockedTap);
    json picker = Fields(game, "RayCaster", "RayCaster");
    EXPECT_EQ(picker["blockedTaps"], 1);
    EXPECT_EQ(picker["topScrew"], low.id);
    EXPECT_GT(picker["_shakeTimeRemaining"].get<float>(), 0.0f);
    game.Ok("frames 1");
    EXPECT_NE(CameraPos(game), rest) << "the camera shakes";
    // A second refusal mid-shake restarts it; the camera still returns to where it stood.
    game.Ok(blockedTap);
    EXPECT_EQ(Fields(game, "RayCaster", "RayCaster")["blockedTaps"], 2);
    game.Ok("wait 0.5");
    EXPECT_EQ(CameraPos(game), rest);
    EXPECT_TRUE(Screws(game).at(low.id).onBoard);
    EXPECT_EQ(Manager(game)["allScrews"], 4);

    // Where the two heads overlap, the blue screw on the higher layer is the one taken.
    game.Ok("tap " + std::to_string(low.x + 0.16f * k) + " " + std::to_string(low.y));
    picker = Fields(game, "RayCaster", "RayCaster");
    EXPECT_EQ(picker["allScrew"].size(), 2u);
    EXPECT_EQ(picker["topScrew"], high.id);
    EXPECT_EQ(picker["topScrewLayer"], 9);
    EXPECT_EQ(picker["blockedTaps"], 2);
    EXPECT_FALSE(Screws(game).at(high.id).onBoard);
    EXPECT_TRUE(Screws(game).at(low.id).onBoard);
}

TEST(Torvix_Picking, APlateSwingsFromItsLastScrewAndFallsWhenThatOneIsTaken) {
    LayerDef layer{
        8,
        {SquarePlate("P", {0, 0}, 1.2, {{-0.8, 0.8}, {0.8, 0.8}, {0, -0.8}},
                     {S(0, ColorName::DarkBlue), S(1, ColorName::DarkBlue), S(2, ColorName::DarkBlue)})}};
    StreamingFolder folder({MakeLevel({layer}, {Box(ColorName::DarkBlue, Plain(3))}, 5)});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    const std::map<int, ScrewView> screws = Screws(game);
    const std::string body = "Level/Layer 8/P/Body";
    auto rigidbody = [&] { return Fields(game, body, "Rigidbody2D"); };

    Tap(game, screws.at(0));
    game.Ok("wait 1");
    EXPECT_TRUE(rigidbody().is_null()) << "two screws still hold the plate";
    EXPECT_EQ(Node(game, body)["rotation"], 0.0);

    Tap(game, screws.at(1));
    game.Ok("frames 2");
    const json rb = rigidbody();
    ASSERT_FALSE(rb.is_null());
    EXPECT_EQ(rb["bodyType"], "Dynamic");
    EXPECT_EQ(Fields(game, body, "PlateSwing")["pivot"], 2);
    json last = Node(game, "Level/Layer 8/P/Holder/DarkBlue");
    EXPECT_EQ(FieldsOf(last, "Screw")["collider2d"], json::array({true, true}));
    game.Ok("wait 1.5");
    const json hanging = Node(game, body);
    EXPECT_GT(std::abs(hanging["rotation"].get<float>()), 5.0f) << "the plate swings";
    // The hole under the last screw stays under it: the plate hangs from that screw.
    json pivotHole;
    for (const json& child : hanging["children"])
        if (child["name"] == "Hole" && std::abs(child["localPosition"][1].get<float>() + 0.8f) < 1e-3)
            pivotHole = child;
    ASSERT_FALSE(pivotHole.is_null());
    const json screwPos = Node(game, "Level/Layer 8/P/Holder/DarkBlue")["position"];
    EXPECT_NEAR(pivotHole["position"][0].get<float>(), screwPos[0].get<float>(), 0.05f);
    EXPECT_NEAR(pivotHole["position"][1].get<float>(), screwPos[1].get<float>(), 0.05f);

    Tap(game, screws.at(2));
    game.Ok("frames 2");
    EXPECT_FALSE(Fields(game, body, "PlateSwing")["pinned"].get<bool>());
    EXPECT_EQ(Manager(game)["platesInMotion"], 1);
    ASSERT_TRUE(WaitFor(
        game, [&] { return Node(game, body)["active"] == false; }, 5));
    EXPECT_EQ(Fields(game, "DisablePlates", "DisablePlates")["disabledCount"], 1);
}
