// Level generation: layout from the recipe, then seeded colour plans until one is winnable
// and plays inside the level's difficulty band.
#include "Generator.h"

#include <algorithm>
#include <cmath>

#include "Difficulty.h"
#include "screwsort/rules/BoardSim.h"
#include "screwsort/rules/LevelBundleWriter.h"
#include "screwsort/rules/LevelValidation.h"
#include "screwsort/rules/Random.h"
#include "screwsort/rules/Solver.h"

namespace levelgen {

using namespace screwsort;

namespace {

// Turns each recipe into a level. GenerateAll builds the geometry once with BuildLayout, then
// tries colourings on copies of it: PlanBoxes chooses the boxes, RandomRemovalOrder finds an order
// in which the screws come free, SlotSequence lines up the box slots, and the i-th screw freed
// takes the colour and type of the i-th slot. Measure solves and play-tests the result, and its
// win rate steers how far the next attempt shuffles. All random choices of an attempt come from
// one seeded stream, so adding or reordering a draw changes the levels produced.
constexpr double kScrewRadius = 0.22;
// Screw heads of different layers must not sit on top of each other: it reads as one screw.
constexpr double kMinScrewSpacing = 2 * kScrewRadius + 0.12;
// Colour plans tried per level before settling for the closest one found.
constexpr int kAttempts = 40;
constexpr int kPlayouts = 200;
// Node limit given to the solver. A level it does not win within this limit is treated as
// unwinnable.
constexpr std::size_t kSolverBudget = 400'000;

// Glass tints per layer, bottom to top (alpha 0xCC: plates let lower screws show through).
const Rgba kTints[] = {{0x7F, 0xB8, 0xFF, 0xCC}, {0xB4, 0x9C, 0xFF, 0xCC}, {0xFF, 0x9F, 0xCB, 0xCC},
                       {0x7F, 0xE3, 0xC4, 0xCC}, {0xFF, 0xD3, 0x7F, 0xCC}, {0xA7, 0xC4, 0xE8, 0xCC},
                       {0xFF, 0xB3, 0x8A, 0xCC}, {0xC9, 0xF0, 0x7F, 0xCC}};
// BuildLayout takes tints modulo this count, so adding a tint also shifts the colours of existing
// levels.
constexpr int kTintCount = sizeof(kTints) / sizeof(kTints[0]);
// Recipe layer 0 is written as layer 8, the next as 9, and so on.
constexpr int kFirstLayer = 8;

template <typename T>
void Shuffle(std::vector<T>& v, SplitMixRandom& rng) {
    // The upper bound of Range is exclusive, so i + 1 lets an element stay in place. An empty
    // vector starts at -1 and skips the loop.
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
        std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(rng.Range(0, i + 1))]);
}

// Box sizes that add up to n (n >= 2): threes where possible, or a seeded mix of 2, 3 and 4.
std::vector<int> Partition(int n, bool mixed, SplitMixRandom& rng) {
    std::vector<int> parts;
    while (n > 0) {
        // Up to four screws can close the list as one box. In mixed mode a remainder of 4 does so
        // on a coin toss; otherwise it goes on to the roll below, which may split it into 2 and 2.
        if (n <= 4 && (!mixed || n != 4 || rng.Range(0, 2) == 0)) {
            if (n == 4 && !mixed) {
                parts.push_back(4);
                break;
            }
            if (n >= 2) {
                parts.push_back(n);
                break;
            }
        }
        int c = 3;
        if (mixed) {
            const int roll = rng.Range(0, 10);
            // Of the ten rolls, two give a box of 2, five a box of 3 and three a box of 4.
            c = roll < 2 ? 2 : roll < 7 ? 3 : 4;
        } else if (n % 3 == 1) {
            // One box of 4 or 2 leaves a multiple of three: 7 becomes 4 + 3, and 8 becomes 2 + 3 +
            // 3.
            c = 4;
        } else if (n % 3 == 2) {
            c = 2;
        }
        // No box holds a single screw, so none may be left over: with 5 left a roll of 4 becomes
        // 3, and with 4 left a roll of 3 becomes 2, leaving 2 both times.
        if (n - c == 1 || n - c < 0) c = (n - 3 >= 2 || n - 3 == 0) ? 3 : 2;
        parts.push_back(c);
        n -= c;
    }
    return parts;
}

std::vector<BoxData> PlanBoxes(int screwCount, const LevelRecipe& r, SplitMixRandom& rng) {
    std::vector<ColorName> colors = r.colors;
    Shuffle(colors, rng);
    const int k = static_cast<int>(colors.size());
    std::vector<int> counts(static_cast<std::size_t>(k), 0);
    // Whole boxes of three are dealt to the colours in turn: 12 screws and 5 colours give 3, 3, 3,
    // 3, 0, and a colour with 0 gets no box. The recipe needs at least one colour for the modulo.
    if (!r.mixedCapacities && screwCount % 3 == 0) {
        const int boxes = screwCount / 3;
        for (int i = 0; i < boxes; ++i) counts[static_cast<std::size_t>(i % k)] += 3;
    } else {
        // Single screws are dealt in turn, so 20 screws and 3 colours give 7, 7, 6. With at least
        // twice as many screws as colours, each count reaches the 2 that Partition needs.
        for (int i = 0; i < screwCount; ++i) counts[static_cast<std::size_t>(i % k)] += 1;
    }
    std::vector<BoxData> boxes;
    for (int i = 0; i < k; ++i)
        for (int cap : Partition(counts[static_cast<std::size_t>(i)], r.mixedCapacities, rng))
            boxes.push_back({colors[static_cast<std::size_t>(i)],
                             std::vector<BinderType>(static_cast<std::size_t>(cap), BinderType::General)});
    Shuffle(boxes, rng);
    // Two boxes of one colour in a row feel like a repeat; split them where another colour fits.
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        if (boxes[i].busColor != boxes[i - 1].busColor) continue;
        // Only later boxes are searched, so pairs already split stay split. If no other colour is
        // left, the repeat remains.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[j].busColor != boxes[i - 1].busColor) {
                std::swap(boxes[i], boxes[j]);
                break;
            }
    }
    // Star slots: one per box in a seeded choice of boxes, a second round if stars outnumber boxes.
    std::vector<std::size_t> order(boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    Shuffle(order, rng);
    int stars = r.starScrews;
    // Each round adds at most one star to a box, and stars that find no slot after the last round
    // are left out.
    for (std::size_t round = 0; stars > 0 && round < 4; ++round)
        for (std::size_t i = 0; i < order.size() && stars > 0; ++i) {
            auto& slots = boxes[order[i]].busSlots;
            std::vector<std::size_t> plain;
            for (std::size_t s = 0; s < slots.size(); ++s)
                if (slots[s] == BinderType::General) plain.push_back(s);
            if (plain.size() < 2) continue;  // keep at least one ordinary slot per box
            slots[plain[static_cast<std::size_t>(rng.Range(0, static_cast<int>(plain.size())))]] =
                BinderType::StartHead;
            --stars;
        }
    return boxes;
}

// A seeded order in which every screw can be taken, honouring which plates cover which.
std::vector<int> RandomRemovalOrder(const LevelTemplate& layout, SplitMixRandom& rng) {
    // Works on a copy, since colours and boxes are overwritten to leave only the geometry in play.
    LevelTemplate plain = layout;
    int n = 0;
    for (LayerDef& l : plain.layers)
        for (PlateDef& p : l.plates)
            for (ScrewDef& s : p.screws) {
                s = {s.hole, ColorName::Red, BinderType::General};
                ++n;
            }
    // One box that takes everything: every tap lands in it, so only the geometry decides.
    plain.levelData.boxData = {
        {ColorName::Red, std::vector<BinderType>(static_cast<std::size_t>(n), BinderType::General)}};
    rules::Board board(plain);
    std::vector<int> order;
    while (board.Status() == rules::LevelStatus::Playing) {
        const std::vector<int> free = board.TappableScrews();
        // Stopping here returns fewer ids than there are screws, which is how GenerateAll learns
        // that some stay blocked.
        if (free.empty()) break;
        const int id = free[static_cast<std::size_t>(rng.Range(0, static_cast<int>(free.size())))];
        board.Tap(id);
        order.push_back(id);
    }
    return order;
}

// Box slots in conveyor order, then nudged out of order within `window` places: the wider
// the window, the more screws must wait in the bar on the intended route.
std::vector<std::pair<ColorName, BinderType>> SlotSequence(const std::vector<BoxData>& boxes, int window,
                                                           SplitMixRandom& rng) {
    std::vector<std::pair<ColorName, BinderType>> seq;
    for (const BoxData& b : boxes)
        for (BinderType t : b.busSlots) seq.push_back({b.busColor, t});
    const int n = static_cast<int>(seq.size());
    for (int i = 0; i < n && window > 0; ++i) {
        // Window 0 keeps conveyor order. A slot comes at most `window` places early, but one
        // pushed back can be pushed again when i reaches it.
        const int j = std::min(n - 1, i + rng.Range(0, window + 1));
        std::swap(seq[static_cast<std::size_t>(i)], seq[static_cast<std::size_t>(j)]);
    }
    return seq;
}

}  // namespace

// Builds plates and holes without boxes, giving every screw the placeholder colour Global until
// GenerateAll assigns one. Problems are appended to errors and a level is returned regardless, so
// the caller must check errors before using it.
LevelTemplate BuildLayout(const LevelRecipe& recipe, std::vector<std::string>& errors) {
    LevelTemplate level;
    level.name = std::to_string(recipe.number);
    level.screwRadius = kScrewRadius;
    level.levelData.slotsCountOfWaitingBar = recipe.waitingSlots;
    level.levelData.isLayerAnim = recipe.isLayerAnim;

    struct Work {
        int layer;
        Finished shape;
        // Holes are flagged rather than erased, so hole indices stay valid while pairs are
        // compared.
        std::vector<bool> keep;
    };
    std::vector<Work> plates;
    for (std::size_t l = 0; l < recipe.layers.size(); ++l)
        for (const Shape& s : recipe.layers[l]) {
            Finished f = Finish(s);
            plates.push_back({kFirstLayer + static_cast<int>(l), f, std::vector<bool>(f.holes.size(), true)});
        }

    // Clashing holes: the lower plate gives its hole up while it keeps two, else the upper one.
    auto kept = [](const Work& w) {
        return static_cast<int>(std::count(w.keep.begin(), w.keep.end(), true));
    };
    for (std::size_t a = 0; a < plates.size(); ++a)
        for (std::size_t ha = 0; ha < plates[a].shape.holes.size(); ++ha)
            for (std::size_t b = a + 1; b < plates.size(); ++b)
                for (std::size_t hb = 0; hb < plates[b].shape.holes.size(); ++hb) {
                    // A hole already given up no longer clashes, so the order of the pairs affects
                    // which holes survive.
                    if (!plates[a].keep[ha] || !plates[b].keep[hb]) continue;
                    // Measured between hole centres: two radii of 0.22 plus a gap of 0.12 make
                    // 0.56 the closest allowed.
                    if (geom::Distance(plates[a].shape.holes[ha], plates[b].shape.holes[hb]) >=
                        kMinScrewSpacing)
                        continue;
                    // On the same layer the plate listed first in the recipe counts as the lower
                    // one.
                    Work& lower = plates[a].layer <= plates[b].layer ? plates[a] : plates[b];
                    Work& upper = &lower == &plates[a] ? plates[b] : plates[a];
                    const std::size_t hl = &lower == &plates[a] ? ha : hb,
                                      hu = &lower == &plates[a] ? hb : ha;
                    // More than two before the removal means at least two after it. A plate with
                    // three holes can give up one; the next clash then falls to the other plate.
                    if (kept(lower) > 2)
                        lower.keep[hl] = false;
                    else if (kept(upper) > 2)
                        upper.keep[hu] = false;
                    else
                        errors.push_back("level " + level.name + ": holes clash at (" +
                                         std::to_string(lower.shape.holes[hl].x) + ", " +
                                         std::to_string(lower.shape.holes[hl].y) +
                                         ") and neither plate can spare one");
                }

    int plateNumber = 0;
    for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
        LayerDef layer;
        layer.layer = kFirstLayer + static_cast<int>(l);
        for (const Work& w : plates) {
            if (w.layer != layer.layer) continue;
            PlateDef p;
            p.name = "Plate " + std::to_string(++plateNumber);
            // Neighbouring layers get different tints, and the level number shifts the start:
            // layer 2 of level 3 uses tint 5.
            p.tint = kTints[(static_cast<int>(l) + recipe.number) % kTintCount];
            p.outline = w.shape.outline;
            p.pieces = w.shape.pieces;
            for (std::size_t h = 0; h < w.shape.holes.size(); ++h)
                if (w.keep[h]) p.holes.push_back(w.shape.holes[h]);
            // Screws refer to the filtered hole list: if holes 0 and 2 of three were kept, their
            // screws point to 0 and 1.
            for (std::size_t h = 0; h < p.holes.size(); ++h)
                p.screws.push_back({static_cast<int>(h), ColorName::Global, BinderType::General});
            for (const std::string& e : ValidatePlateShape(p))
                errors.push_back("level " + level.name + ": " + e);
            layer.plates.push_back(std::move(p));
        }
        level.layers.push_back(std::move(layer));
    }
    // The board is 6 x 8 units around the origin; plates stay on it.
    for (const LayerDef& layer : level.layers)
        for (const PlateDef& p : layer.plates) {
            // Testing the corners is enough for straight edges, and a corner exactly on the border
            // is still on the board.
            const bool off = std::any_of(p.outline.begin(), p.outline.end(), [](const geom::Vec2& v) {
                return std::abs(v.x) > 3.0 || std::abs(v.y) > 4.0;
            });
            if (off) errors.push_back("level " + level.name + ": " + p.name + " leaves the 6 x 8 board");
        }
    return level;
}

LevelReport Measure(const LevelTemplate& level, std::uint64_t seed) {
    LevelReport r;
    // BuildLayout stores the recipe number as the name, so it can be read back here.
    r.number = std::atoi(level.name.c_str());
    r.layers = static_cast<int>(level.layers.size());
    // One flag per colour, so the count below gives distinct colours however many screws share
    // one.
    std::vector<bool> used(kColorNameCount, false);
    for (const LayerDef& l : level.layers)
        for (const PlateDef& p : l.plates) {
            ++r.plates;
            for (const ScrewDef& s : p.screws) {
                ++r.screws;
                if (s.binderType == BinderType::StartHead) ++r.starScrews;
                used[static_cast<std::size_t>(ToInt(s.binderColor))] = true;
            }
        }
    r.colors = static_cast<int>(std::count(used.begin(), used.end(), true));
    r.boxes = static_cast<int>(level.levelData.boxData.size());
    r.waitingSlots = level.levelData.slotsCountOfWaitingBar;
    const rules::Board board(level);
    r.blockedAtStart = 0;
    for (int i = 0; i < board.ScrewCount(); ++i)
        if (board.IsBlocked(i)) ++r.blockedAtStart;
    rules::SolveOptions options;
    options.maxNodes = kSolverBudget;
    const rules::SolveResult solved = rules::Solve(board, options);
    r.solverNodes = solved.nodes;
    // Left empty unless the solver wins; GenerateAll reads an empty solution as unwinnable.
    if (solved.won) r.solution = solved.taps;
    r.casualWinRate = CasualWinRate(level, kPlayouts, seed);
    return r;
}

Generation GenerateAll() {
    Generation g;
    for (const LevelRecipe& recipe : AllRecipes()) {
        std::vector<std::string> layoutErrors;
        const LevelTemplate layout = BuildLayout(recipe, layoutErrors);
        // A bad layout skips only this level; the remaining recipes are still generated.
        if (!layoutErrors.empty()) {
            g.errors.insert(g.errors.end(), layoutErrors.begin(), layoutErrors.end());
            continue;
        }
        int screwCount = 0;
        for (const LayerDef& l : layout.layers)
            for (const PlateDef& p : l.plates) screwCount += static_cast<int>(p.screws.size());

        bool have = false;
        LevelTemplate best;
        LevelReport bestReport;
        double bestMiss = 1e9;
        // Carried from one attempt to the next, so each plan starts from what the earlier ones
        // taught.
        int window = recipe.shuffleWindow;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // Level 2, attempt 5 gets seed 2000011. With only 40 attempts per level, the seeds of
            // different levels do not overlap.
            SplitMixRandom rng(static_cast<std::uint64_t>(recipe.number) * 1000003ull +
                               static_cast<std::uint64_t>(attempt));
            LevelTemplate level = layout;
            level.levelData.boxData = PlanBoxes(screwCount, recipe, rng);
            level.levelData.getSlots();
            const std::vector<int> order = RandomRemovalOrder(layout, rng);
            // The geometry is the same in every attempt, so trying other colours would not free
            // these screws.
            if (static_cast<int>(order.size()) != screwCount) {
                g.errors.push_back("level " + std::to_string(recipe.number) +
                                   ": some screws can never be freed");
                break;
            }
            const auto sequence = SlotSequence(level.levelData.boxData, window, rng);
            // Ids from the board are used as positions in layer, plate, screw order, so these
            // loops must keep that nesting. The pointers hold only while the vectors in level are
            // not resized.
            std::vector<ScrewDef*> byId;
            for (LayerDef& l : level.layers)
                for (PlateDef& p : l.plates)
                    for (ScrewDef& s : p.screws) byId.push_back(&s);
            // The box capacities add up to the screw count, so there is one slot for each screw.
            // With no shuffling, tapping in this order fills the boxes one after another, which is
            // the intended route.
            for (std::size_t i = 0; i < order.size(); ++i) {
                byId[static_cast<std::size_t>(order[i])]->binderColor = sequence[i].first;
                byId[static_cast<std::size_t>(order[i])]->binderType = sequence[i].second;
            }
            if (const auto problems = ValidateTemplate(level); !problems.empty()) {
                g.errors.push_back("level " + std::to_string(recipe.number) + ": " + problems.front());
                break;
            }
            LevelReport report = Measure(level, rng.Next());
            report.attempt = attempt;
            if (report.solution.empty()) {
                // A narrower window keeps colours closer to box order, leaving fewer screws to
                // wait.
                window = std::max(0, window - 1);
                continue;
            }
            // Distance outside the band: with a band of 0.4 to 0.6, a rate of 0.75 misses by 0.15.
            // Inside the band it is exactly 0.0, so the equality test below is reliable.
            const double miss =
                report.casualWinRate < recipe.minWinRate   ? recipe.minWinRate - report.casualWinRate
                : report.casualWinRate > recipe.maxWinRate ? report.casualWinRate - recipe.maxWinRate
                                                           : 0.0;
            // The strict comparison keeps the earlier plan on a tie.
            if (!have || miss < bestMiss) {
                have = true;
                bestMiss = miss;
                best = level;
                bestReport = report;
            }
            if (miss == 0.0) break;
            // Too easy: shuffle wider; too hard: narrower.
            if (report.casualWinRate > recipe.maxWinRate)
                ++window;
            else
                window = std::max(0, window - 1);
        }
        // Missing the band is not an error: if any plan was winnable, the closest one is used.
        if (!have) {
            g.errors.push_back("level " + std::to_string(recipe.number) + ": no colour plan was winnable");
            continue;
        }
        // Levels and reports are added together, so equal indices describe the same level even
        // when others were skipped.
        g.levels.push_back(best);
        g.reports.push_back(bestReport);
    }
    return g;
}

std::string GenerateBundleText(std::vector<std::string>& errors) {
    Generation g = GenerateAll();
    // Replaces whatever the caller had in errors. The text still holds the levels that succeeded,
    // so a non-empty result does not mean that all of them did.
    errors = g.errors;
    return WriteBundleText(g.levels);
}

}  // namespace levelgen
