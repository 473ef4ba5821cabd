// Finds a tap order that wins a level without boosters: depth-first search over the board
// model, best-looking taps first, with dead positions remembered.
#pragma once

#include <cstddef>
#include <vector>

#include "screwsort/rules/BoardSim.h"

namespace screwsort::rules {

struct SolveOptions {
    std::size_t maxNodes = 2'000'000;  // boards expanded before giving up
    BoardOptions board;
};

struct SolveResult {
    bool won = false;
    bool gaveUp = false;    // the node budget ran out before the search ended
    std::vector<int> taps;  // screw ids in tap order; replaying them on a fresh board wins
    std::size_t nodes = 0;
};

SolveResult Solve(const LevelTemplate& level, const SolveOptions& options = {});
SolveResult Solve(const Board& start, const SolveOptions& options = {});

// Replays taps on a fresh board; true when every tap is accepted and the level ends won.
bool ReplayWins(const LevelTemplate& level, const std::vector<int>& taps, const BoardOptions& options = {});

}  // namespace screwsort::rules
