// Hierholzer's walk over the colour graph; every move is played through the board's own rule,
// so a solution that the rule would refuse can never be reported as solved.
#include "nutsort/rules/Solver.h"

#include <algorithm>

namespace nutsort {

namespace {

class Play {
public:
    explicit Play(const NutBoard& b) : board(b) {}

    NutBoard board;
    Solution out;
    bool failed = false;

    void Move(int from, int to) {
        board.handleNutClick(from);
        board.handleNutClick(to);
        out.steps.push_back({SolverStep::Tap, from});
        out.steps.push_back({SolverStep::Tap, to});
        ++out.moves;
        const NutCell& t = board.allNuts[static_cast<size_t>(to)];
        if (board.allNuts[static_cast<size_t>(from)].HasScrew() || !t.HasScrew()) failed = true;
    }

    bool IsHole(int n) const {
        const NutCell& c = board.allNuts[static_cast<size_t>(n)];
        return c.state == NutState::empty;
    }

    // Edges (unsolved nuts) of an Euler walk from colour `start` over what it can reach.
    std::vector<int> Walk(int start) const {
        const int colours = static_cast<int>(board.colorList.size());
        std::vector<std::vector<int>> adj(static_cast<size_t>(colours));
        for (int u : board.unSolvedNuts)
            adj[static_cast<size_t>(board.allNuts[static_cast<size_t>(u)].screw)].push_back(u);
        std::vector<size_t> next(static_cast<size_t>(colours), 0);
        std::vector<int> circuit;
        std::vector<std::pair<int, int>> stack{{start, -1}};
        while (!stack.empty()) {
            const int v = stack.back().first;
            if (next[static_cast<size_t>(v)] < adj[static_cast<size_t>(v)].size()) {
                const int e = adj[static_cast<size_t>(v)][next[static_cast<size_t>(v)]++];
                stack.push_back({board.allNuts[static_cast<size_t>(e)].name, e});
            } else {
                if (stack.back().second >= 0) circuit.push_back(stack.back().second);
                stack.pop_back();
            }
        }
        std::reverse(circuit.begin(), circuit.end());
        return circuit;
    }

    // A parked screw goes back as soon as a hole of its colour exists.
    bool ReturnParked() {
        for (int m : board.multiNuts) {
            const NutCell& mc = board.allNuts[static_cast<size_t>(m)];
            if (mc.state != NutState::Multi || !mc.HasScrew()) continue;
            for (size_t n = 0; n < board.allNuts.size(); ++n)
                if (IsHole(static_cast<int>(n)) && board.allNuts[n].name == mc.screw) {
                    Move(m, static_cast<int>(n));
                    return true;
                }
        }
        return false;
    }

    bool WalkFromAHole() {
        std::vector<int> holes;
        if (board.emptyNut >= 0 && IsHole(board.emptyNut)) holes.push_back(board.emptyNut);
        for (size_t n = 0; n < board.allNuts.size(); ++n)
            if (IsHole(static_cast<int>(n)) && static_cast<int>(n) != board.emptyNut)
                holes.push_back(static_cast<int>(n));
        for (int h : holes) {
            std::vector<int> edges = Walk(board.allNuts[static_cast<size_t>(h)].name);
            if (edges.empty()) continue;
            int hole = h;
            for (int e : edges) {
                Move(e, hole);
                hole = e;
                if (failed) return false;
            }
            return true;
        }
        return false;
    }

    bool Park() {
        int multi = -1;
        for (int m : board.multiNuts) {
            const NutCell& mc = board.allNuts[static_cast<size_t>(m)];
            if (mc.state == NutState::Multi && !mc.HasScrew()) {
                multi = m;
                break;
            }
        }
        if (multi < 0)
            for (int m : board.multiNuts)
                if (board.allNuts[static_cast<size_t>(m)].state == NutState::MultiAd) {
                    board.unlockMultiNut(m);
                    out.steps.push_back({SolverStep::Unlock, m});
                    ++out.unlocks;
                    multi = m;
                    break;
                }
        if (multi < 0 || board.unSolvedNuts.empty()) return false;
        Move(board.unSolvedNuts.front(), multi);
        return !failed;
    }
};

}  // namespace

Solution Solve(const NutBoard& board) {
    Play p(board);
    // Each round places at least one screw for good, so the rounds are bounded by the nuts.
    const size_t rounds = 4 * board.allNuts.size() + 4;
    for (size_t r = 0; r < rounds && !p.board.Won() && !p.failed; ++r) {
        if (p.ReturnParked()) continue;
        if (p.WalkFromAHole()) continue;
        if (!p.Park()) break;
    }
    // The win is noticed after a move: a board dealt already sorted still needs one screw moved
    // into the hole (any of the hole's colour will do).
    if (p.board.Won() && p.out.moves == 0 && !p.board.gameOver) {
        const int hole = p.board.emptyNut;
        for (size_t n = 0; hole >= 0 && n < p.board.allNuts.size(); ++n)
            if (p.board.allNuts[n].HasScrew() &&
                p.board.allNuts[n].screw == p.board.allNuts[static_cast<size_t>(hole)].name) {
                p.Move(static_cast<int>(n), hole);
                break;
            }
    }
    p.out.solved = p.board.gameOver && p.board.Won() && !p.failed;
    return p.out;
}

}  // namespace nutsort
