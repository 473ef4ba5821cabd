// A monkey taps thousands of random points (mostly on screws, some anywhere) over several
// levels, with random pauses; after every step each screw must be in exactly one place (the
// board, a flight, a waiting slot or a box slot), no slot may hold two screws, and the
// controller's list of screws must match the board and the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "TorvixScene.h"

using namespace torvixtest;

namespace {

struct Census {
  int onBoard = 0, inBar = 0, inBox = 0, flying = 0;
  std::map<int, int> seen;  // screw id -> times found
  std::set<int> board;
};

void CheckContainer(const json& root, bool bar, Census& c) {
  Walk(root, [&](const json& n, const json*) {
    const json* slotFields = FieldsAt(n, "Slot");
    if (!slotFields) return;
    const json& slot = *slotFields;
    int held = 0;
    for (const json& child : n["children"]) {
      const json* screwFields = FieldsAt(child, "Screw");
      if (!screwFields) continue;
      const json& screw = *screwFields;
      ++held;
      const int id = screw["screwId"];
      ++c.seen[id];
      EXPECT_EQ(slot["screw"], id) << "a screw sits in a slot that names another";
      EXPECT_EQ(screw["collider2d"], json::array({false, false})) << "screw " << id << " left the board";
      if (!screw["landed"].get<bool>()) ++c.flying;
      (bar ? c.inBar : c.inBox) += 1;
    }
    EXPECT_LE(held, 1) << "a slot holds two screws";
    if (held == 0) {
      EXPECT_EQ(slot["screw"], -1) << "a slot names a screw that is not in it";
    }
  });
}

// Boxes that have left keep their screws for good: they are counted once, when they go.
struct GoneBoxes {
  int upTo = 0;  // boxes [0, upTo) are counted in `census`
  Census census;
};

Census Count(GameHarness& g, const json& gm, GoneBoxes& gone) {
  const int current = gm["currentBoxIndex"];
  const int boxCount = gm["boxCount"];
  for (; gone.upTo < current; ++gone.upTo) CheckContainer(Node(g, "Boxes/Box " + std::to_string(gone.upTo)), false, gone.census);
  Census c = gone.census;
  const json level = Node(g, "Level");
  if (!level.is_null())
    Walk(level, [&](const json& n, const json* parent) {
      const json* screwFields = FieldsAt(n, "Screw");
      if (!screwFields) return;
      const json& screw = *screwFields;
      const int id = screw["screwId"];
      ++c.seen[id];
      ++c.onBoard;
      c.board.insert(id);
      EXPECT_EQ((*parent)["name"], "Holder");
      EXPECT_TRUE(screw["collider2d"][0].get<bool>()) << "screw " << id << " on the board cannot be picked";
    });
  // The current box, and the next one (two current boxes, or the one coming in).
  for (int i = current; i < std::min(current + 2, boxCount); ++i) CheckContainer(Node(g, "Boxes/Box " + std::to_string(i)), false, c);
  const json bar = Node(g, "WaitingBarParent");
  if (!bar.is_null()) CheckContainer(bar, true, c);
  return c;
}

}  // namespace

TEST(Torvix_Monkey, RandomTapsKeepEveryScrewInExactlyOnePlace) {
  const std::vector<int> levels{1, 4, 7, 11, 14, 19};
  std::mt19937 rng(20240611);
  GameHarness game("Torvix", 7);
  int steps = 0, episodes = 0, wins = 0, losses = 0;
  std::size_t levelAt = 0;
  GoneBoxes gone;
  auto startEpisode = [&] {
    gone = GoneBoxes{};
    game.Ok("pref set currLevel int " + std::to_string(levels[levelAt++ % levels.size()]));
    game.Ok("scene Torvix");
    ++episodes;
  };
  startEpisode();
  int total = Fields(game, "Level", "LevelData")["totalSlots"];
  std::map<int, ScrewView> screws = Screws(game);
  while (steps < 2000) {
    ++steps;
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    std::vector<const ScrewView*> board;
    for (auto& [id, s] : screws)
      if (s.onBoard) board.push_back(&s);
    float x, y;
    if (kind < 8 && !board.empty()) {
      const ScrewView* s = board[std::uniform_int_distribution<std::size_t>(0, board.size() - 1)(rng)];
      x = s->x + std::uniform_real_distribution<float>(-12, 12)(rng);
      y = s->y + std::uniform_real_distribution<float>(-12, 12)(rng);
    } else {
      x = std::uniform_real_distribution<float>(0, 1080)(rng);
      y = std::uniform_real_distribution<float>(0, 1920)(rng);
    }
    game.Ok("tap " + std::to_string(x) + " " + std::to_string(y));
    const int pause = std::uniform_int_distribution<int>(0, 6)(rng);
    if (pause > 0) game.Ok("frames " + std::to_string(pause));

    const json gm = Manager(game);
    const Census c = Count(game, gm, gone);
    ASSERT_EQ(static_cast<int>(c.seen.size()), total) << "step " << steps;
    for (const auto& [id, times] : c.seen) ASSERT_EQ(times, 1) << "screw " << id << " at step " << steps;
    ASSERT_EQ(gm["allScrews"], c.onBoard + c.inBar) << "step " << steps;
    ASSERT_EQ(gm["flyingScrews"], c.flying);

    const std::string sequence = Hud(game)["sequence"];
    if (sequence == "none" || sequence == "failing") {
      for (auto& [id, s] : screws) s.onBoard = c.board.count(id) > 0;  // screws on the board never move
      continue;
    }
    if (sequence == "complete") ++wins;
    if (sequence == "failed") ++losses;
    startEpisode();
    total = Fields(game, "Level", "LevelData")["totalSlots"];
    screws = Screws(game);
  }
  EXPECT_GT(episodes, 1);
  EXPECT_GT(wins + losses, 0) << "the monkey finished some levels";
}
