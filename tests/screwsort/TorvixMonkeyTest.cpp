// A monkey taps thousands of random points (mostly on screws, some anywhere) over several
// levels, with random pauses; after every step each screw must be in exactly one place (the
// board, a flight, a waiting slot or a box slot), no slot may hold two screws, and the
// controller's list of screws must match the board and the bar. The census reads the scene's
// objects directly, so it is cheap enough to run after every tap.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "TorvixScene.h"
#include "engine/core/GameObject.h"
#include "screwsort/GameManager.h"
#include "screwsort/Screw.h"
#include "screwsort/Slot.h"
#include "screwsort/WaitingBar.h"

using namespace torvixtest;
using screwsort::scene::GameManager;
using screwsort::scene::Screw;
using screwsort::scene::Slot;

namespace {

struct Census {
    int onBoard = 0, inBar = 0, inBox = 0, flying = 0;
    std::map<int, int> seen;  // screw id -> times found in a place
};

void Take(eng::Engine& e, Census& c) {
    for (Screw* s : e.FindObjectsOfType<Screw>(true)) {
        eng::GameObject* parent = s->gameObject().parent();
        ASSERT_NE(parent, nullptr) << "screw " << s->screwId << " belongs nowhere";
        ++c.seen[s->screwId];
        const bool pickable = s->collider2d[0]->enabled();
        if (parent->name == "Holder") {
            EXPECT_TRUE(pickable) << "screw " << s->screwId << " on the board cannot be picked";
            ++c.onBoard;
            continue;
        }
        Slot* slot = parent->GetComponent<Slot>();
        ASSERT_NE(slot, nullptr) << "screw " << s->screwId << " under " << parent->Path();
        EXPECT_EQ(slot->screw.Get(), s) << "screw " << s->screwId << " sits in a slot that names another";
        EXPECT_FALSE(pickable) << "screw " << s->screwId << " left the board but can still be picked";
        if (!s->Landed()) ++c.flying;
        const bool inBar = parent->parent() && parent->parent()->GetComponent<screwsort::scene::WaitingBar>();
        (inBar ? c.inBar : c.inBox) += 1;
    }
    for (Slot* slot : e.FindObjectsOfType<Slot>(true)) {
        int held = 0;
        for (const auto& child : slot->gameObject().children())
            if (child->GetComponent<Screw>()) ++held;
        EXPECT_LE(held, 1) << "a slot holds two screws: " << slot->gameObject().Path();
        if (held == 0) { EXPECT_FALSE(slot->screw) << "a slot names a screw that is not in it"; }
    }
}

}  // namespace

TEST(Torvix_Monkey, RandomTapsKeepEveryScrewInExactlyOnePlace) {
    // Level indexes of smaller boards keep the run short; the bot covers every level.
    const std::vector<int> levels{0, 1, 3, 5, 8};
    std::mt19937 rng(20240611);
    GameHarness game("Torvix", 7);
    int steps = 0, episodes = 0, finished = 0;
    std::size_t levelAt = 0;
    int total = 0;
    std::map<int, ScrewView> screws;
    auto startEpisode = [&] {
        game.Ok("pref set currLevel int " + std::to_string(levels[levelAt++ % levels.size()]));
        game.Ok("scene Torvix");
        ++episodes;
        total = Fields(game, "Level", "LevelData")["totalSlots"];
        ASSERT_TRUE(WaitFor(
            game, [&] { return Manager(game)["introPlaying"] == false; }, 4));  // plates pop in first
        screws = Screws(game, "Level");  // screws on the board never move: their points hold all episode
    };
    startEpisode();
    while (steps < 3000) {
        ++steps;
        std::vector<const ScrewView*> board;
        for (auto& [id, s] : screws)
            if (s.onBoard) board.push_back(&s);
        float x, y;
        if (std::uniform_int_distribution<int>(0, 9)(rng) < 8 && !board.empty()) {
            const ScrewView* s = board[std::uniform_int_distribution<std::size_t>(0, board.size() - 1)(rng)];
            x = s->x + std::uniform_real_distribution<float>(-12, 12)(rng);
            y = s->y + std::uniform_real_distribution<float>(-12, 12)(rng);
        } else {
            // Anywhere but the shell's home and settings buttons at the top left, which leave
            // the puzzle or cover it.
            do {
                x = std::uniform_real_distribution<float>(0, 1080)(rng);
                y = std::uniform_real_distribution<float>(0, 1920)(rng);
            } while (x < 220 && y < 440);
        }
        game.Ok("tap " + std::to_string(x) + " " + std::to_string(y));
        const int pause = std::uniform_int_distribution<int>(0, 6)(rng);
        if (pause > 0) game.Ok("frames " + std::to_string(pause));

        Census c;
        Take(game.engine(), c);
        ASSERT_EQ(static_cast<int>(c.seen.size()), total) << "step " << steps;
        for (const auto& [id, times] : c.seen) ASSERT_EQ(times, 1) << "screw " << id << " at step " << steps;
        GameManager* gm = GameManager::instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_EQ(static_cast<int>(gm->allScrews.size()), c.onBoard + c.inBar) << "step " << steps;
        ASSERT_EQ(gm->flyingScrews(), c.flying);
        for (Screw* s : game.engine().FindObjectsOfType<Screw>(true))
            if (auto it = screws.find(s->screwId); it != screws.end())
                it->second.onBoard = s->gameObject().parent()->name == "Holder";

        if (gm->isGameComplete || !gm->canInteract) {
            // Let the result screen come up, then go on with the next level.
            game.Ok("wait 4");
            ++finished;
            startEpisode();
        }
    }
    EXPECT_GT(episodes, 2);
    EXPECT_GT(finished, 0) << "the monkey finished some levels";
}
