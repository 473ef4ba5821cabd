// Seeded casual playthroughs on the board model.
#include "Difficulty.h"

#include <vector>

#include "screwsort/rules/BoardSim.h"
#include "screwsort/rules/Random.h"

namespace levelgen {

using namespace screwsort;

// Plays copies of one starting board with a single seeded random stream and returns wins divided
// by playouts. Each tap picks at random among the screws that fit the current box, or among all
// tappable ones when none fits.
double CasualWinRate(const LevelTemplate& level, int playouts, std::uint64_t seed) {
    if (playouts <= 0) return 0.0;
    SplitMixRandom rng(seed);
    const rules::Board start(level);
    int wins = 0;
    for (int p = 0; p < playouts; ++p) {
        rules::Board board = start;
        while (board.Status() == rules::LevelStatus::Playing) {
            const std::vector<int> free = board.TappableScrews();
            // With nothing left to tap the playout stops while still Playing, which counts as not
            // won.
            if (free.empty()) break;
            std::vector<int> fitting;
            for (int id : free)
                if (board.FitsCurrentBox(id)) fitting.push_back(id);
            const std::vector<int>& pool = fitting.empty() ? free : fitting;
            board.Tap(pool[static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())))]);
        }
        if (board.Status() == rules::LevelStatus::Won) ++wins;
    }
    return static_cast<double>(wins) / playouts;
}

}  // namespace levelgen
