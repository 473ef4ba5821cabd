// Finds a winning sequence of taps for a set-up board under the move rule alone, unlocking
// multi nuts (the advert offer) only where the screws form closed loops the hole cannot reach.
//
// Each unsolved nut is an edge from its screw's colour to its own colour; the hole walks these
// edges, so a win is an Euler circuit from the hole's colour. Loops it cannot reach need one
// screw parked on an open multi nut while the loop is walked.
#pragma once

#include <vector>

#include "nutsort/rules/NutBoard.h"

namespace nutsort {

struct SolverStep {
    enum Kind { Tap, Unlock } kind = Tap;
    int nut = -1;
};

struct Solution {
    bool solved = false;
    int unlocks = 0;
    int moves = 0;
    std::vector<SolverStep> steps;  // taps in order: lift, then target
};

// Plays on a copy of `board` through its own move rule; `solved` is the copy's win.
Solution Solve(const NutBoard& board);

}  // namespace nutsort
