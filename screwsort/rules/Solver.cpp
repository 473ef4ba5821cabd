// Depth-first solver with move ordering and a table of dead positions.
#include "screwsort/rules/Solver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace screwsort::rules {

namespace {

// Searches tap orders recursively, working on board copies so that no tap has to be undone. Run
// holds the screws tapped so far in path, drops each one that leads nowhere, and leaves path
// intact on a win for Solve to move out. The dead set and the node count are shared by the whole
// search, so a position exhausted in one branch is skipped in the others.
struct Search {
    const SolveOptions& options;
    std::unordered_set<std::string> dead;
    std::vector<int> path;
    std::size_t nodes = 0;
    bool gaveUp = false;

    // How many boxes ahead the next box that takes this screw stands (0 = the current one).
    static int BoxesUntilFits(const Board& b, int screwId) {
        const ScrewPlacement& s = b.Screw(screwId);
        const auto& boxes = b.Boxes();
        for (int i = b.CurrentBoxIndex(); i < static_cast<int>(boxes.size()); ++i) {
            const BoxData& box = boxes[static_cast<std::size_t>(i)];
            if (box.busColor != s.binderColor) continue;
            if (std::find(box.busSlots.begin(), box.busSlots.end(), s.binderType) != box.busSlots.end())
                return i - b.CurrentBoxIndex();
        }
        // No box from the current one on takes this screw, so it gets the full box count, more
        // than any real distance, and the heaviest penalty.
        return static_cast<int>(boxes.size());
    }

    bool Run(const Board& board) {
        if (board.Status() == LevelStatus::Won) return true;
        if (board.Status() == LevelStatus::Lost) return false;
        // Nodes are counted before the dead lookup, so repeated positions use up the budget too.
        if (++nodes > options.maxNodes) {
            gaveUp = true;
            return false;
        }
        std::string key = board.StateKey();
        if (dead.count(key)) return false;

        struct Child {
            int screw;
            long score;
            Board board;
        };
        std::vector<Child> children;
        for (int id : board.TappableScrews()) {
            Board next = board;
            // Must be asked before Tap, which changes the board the answer depends on.
            const bool intoBox = next.FitsCurrentBox(id);
            const TapResult r = next.Tap(id);
            if (r != TapResult::IntoBox && r != TapResult::IntoWaitingBar) continue;
            // A winning tap ends the search at once, before the siblings are scored or sorted.
            if (next.Status() == LevelStatus::Won) {
                path.push_back(id);
                return true;
            }
            if (next.Status() == LevelStatus::Lost) continue;
            // Boxes first; then taps that open the board up; waiting screws needed soon before late ones.
            long score = intoBox ? 100000 : 0;
            // A box tap leaving 5 tappable screws and 3 free slots on the same box scores 100000 +
            // 500 + 1200 = 101700. A waiting tap leaving 5 and 2, needed two boxes later, scores
            // 500 + 800 - 300 = 1000.
            score += 100L * static_cast<long>(next.TappableScrews().size());
            score += 400L * next.FreeWaitingSlots();
            score += 1000L * (next.CurrentBoxIndex() - board.CurrentBoxIndex());
            if (!intoBox) score -= 150L * BoxesUntilFits(board, id);
            children.push_back({id, score, std::move(next)});
        }
        // Stable, so equal scores keep the order of TappableScrews.
        std::stable_sort(children.begin(), children.end(),
                         [](const Child& a, const Child& b) { return a.score > b.score; });
        for (const Child& c : children) {
            path.push_back(c.screw);
            if (Run(c.board)) return true;
            path.pop_back();
            // Leaves before the insert below: a subtree cut off by the budget proves nothing, and
            // marking it dead would hide possible wins.
            if (gaveUp) return false;
        }
        dead.insert(std::move(key));
        return false;
    }
};

}  // namespace

SolveResult Solve(const Board& start, const SolveOptions& options) {
    Search search{options, {}, {}, 0, false};
    SolveResult result;
    result.won = search.Run(start);
    result.gaveUp = !result.won && search.gaveUp;
    if (result.won) result.taps = std::move(search.path);
    result.nodes = search.nodes;
    return result;
}

SolveResult Solve(const LevelTemplate& level, const SolveOptions& options) {
    return Solve(Board(level, options.board), options);
}

bool ReplayWins(const LevelTemplate& level, const std::vector<int>& taps, const BoardOptions& options) {
    Board board(level, options);
    for (int id : taps) {
        const TapResult r = board.Tap(id);
        // Any other result means the list doesn't fit this level, so the replay stops instead of
        // skipping the tap.
        if (r != TapResult::IntoBox && r != TapResult::IntoWaitingBar) return false;
    }
    return board.Status() == LevelStatus::Won;
}

}  // namespace screwsort::rules
