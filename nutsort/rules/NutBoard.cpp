// Set-up and play follow the order of operations the scene depends on (list orders, which nut
// becomes the hole), since the views and the deadlock watch read the same lists.
#include "nutsort/rules/NutBoard.h"

#include <algorithm>

namespace nutsort {

// Keeps the puzzle as indices into allNuts plus lists that must agree with each nut's state.
// texutreReading builds a solved board, Shuffle then opens a hole and mixes the screws, and
// handleNutClick plays on the result, returning events in the order things happen. Moves update
// emptyNut, prevSelectedNut and unSolvedNuts together, and the win, deadlock and progress tests
// read them. Randomness comes in through IRandom, so a seeded SplitMix repeats the same board.
int SplitMix::Range(int minInclusive, int maxExclusive) {
    // An empty range returns its minimum without advancing state_, so later draws do not shift.
    if (maxExclusive <= minInclusive) return minInclusive;
    unsigned long long z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const auto span = static_cast<unsigned long long>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(z % span);
}

std::string_view Tag(NutState s) {
    switch (s) {
        case NutState::unsolve:
            return "unsolve";
        case NutState::solve:
            return "solve";
        case NutState::empty:
            return "empty";
        case NutState::Multi:
            return "Multi";
        case NutState::MultiAd:
            return "MultiAd";
    }
    return "empty";
}

NutBoard NutBoard::texutreReading(const Picture& picture) {
    NutBoard b;
    b.width = picture.width;
    b.height = picture.height;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Rgba px = picture.At(x, y);
            if (!IsNutPixel(px)) continue;
            const Rgba c = roundOffColor(px);
            auto it = std::find(b.colorList.begin(), b.colorList.end(), c);
            // For a new colour this is the list's old size, which is the index the colour gets
            // below. The four colour lists grow together so that one index serves them all.
            int ci = static_cast<int>(it - b.colorList.begin());
            if (it == b.colorList.end()) {
                b.colorList.push_back(c);
                b.parentByColor.emplace_back();
                b.childByColor.emplace_back();
                b.colorCountList.push_back(0);
            }
            NutCell nut;
            nut.x = x;
            nut.y = y;
            nut.name = ci;
            const int index = static_cast<int>(b.allNuts.size());
            if (IsMarker(c)) {
                // A marker keeps its colour index but gets no screw and joins no group, so neither
                // shuffle touches it.
                nut.state = NutState::MultiAd;
                b.multiNuts.push_back(index);
            } else {
                // Each regular nut starts with a screw of its own colour. The parent and child
                // lists are filled in step, because the shuffles pair them by position.
                nut.screw = ci;
                nut.state = NutState::solve;
                b.colorCountList[ci] += 1;
                b.parentByColor[ci].push_back(index);
                b.childByColor[ci].push_back(ci);
                b.nutParaents.push_back(index);
                b.nutChild.push_back(ci);
            }
            b.allNuts.push_back(nut);
        }
    return b;
}

void NutBoard::shuffleScrews(IRandom& rng) {
    // Marker colours keep empty groups; they never hold the most nuts.
    if (parentByColor.empty()) return;
    size_t most = 0;
    // The strict comparison keeps the earliest group on a tie.
    for (size_t g = 1; g < parentByColor.size(); ++g)
        if (parentByColor[g].size() > parentByColor[most].size()) most = g;
    if (parentByColor[most].empty()) return;
    // Brings the largest group to the front and keeps the order of the rest: with most = 2, groups
    // 0, 1, 2, 3 become 2, 0, 1, 3. From here a group's position is no longer its colour index, so
    // colours must be read from the nut's name.
    std::rotate(parentByColor.begin(), parentByColor.begin() + static_cast<long>(most),
                parentByColor.begin() + static_cast<long>(most) + 1);
    std::rotate(childByColor.begin(), childByColor.begin() + static_cast<long>(most),
                childByColor.begin() + static_cast<long>(most) + 1);

    const int k = rng.Range(0, static_cast<int>(parentByColor[0].size()));
    emptyNut = parentByColor[0][static_cast<size_t>(k)];
    allNuts[static_cast<size_t>(emptyNut)].state = NutState::empty;
    allNuts[static_cast<size_t>(emptyNut)].screw = -1;
    // The hole and its screw leave both lists at the same k, which keeps them parallel.
    parentByColor[0].erase(parentByColor[0].begin() + k);
    childByColor[0].erase(childByColor[0].begin() + k);

    for (size_t g = 1; g < childByColor.size(); ++g) {
        const int size = static_cast<int>(childByColor[g].size());
        std::vector<bool> used(static_cast<size_t>(size), false);
        // Colour 0 must have a position for every exchange; a picture whose largest colour is a
        // single nut would run past it, so the exchanges stop there.
        for (int j = 0; j < (size + 1) / 2 && j < static_cast<int>(childByColor[0].size()); ++j) {
            // Draws again until the position is unused. At most half the group, rounded up, is
            // exchanged (3 of 5), so a free position is always left and the loop can end.
            int i = rng.Range(0, size);
            while (used[static_cast<size_t>(i)]) i = rng.Range(0, size);
            used[static_cast<size_t>(i)] = true;
            // Every group starts again at j = 0, so it takes the screws earlier groups left there.
            // If group 1 exchanges three screws and group 2 two, group 2 receives screws that came
            // from group 1.
            std::swap(childByColor[0][static_cast<size_t>(j)], childByColor[g][static_cast<size_t>(i)]);
        }
    }

    unSolvedNuts.clear();
    // Rebuilds the list in group order, largest colour first. The hole is in no group any more, so
    // it is never listed as unsolved.
    for (size_t g = 0; g < parentByColor.size(); ++g)
        for (size_t i = 0; i < parentByColor[g].size(); ++i) {
            NutCell& nut = allNuts[static_cast<size_t>(parentByColor[g][i])];
            nut.screw = childByColor[g][i];
            if (nut.screw == nut.name) {
                nut.state = NutState::solve;
            } else {
                nut.state = NutState::unsolve;
                unSolvedNuts.push_back(parentByColor[g][i]);
            }
        }
    unsolvedCountAtStart = static_cast<int>(unSolvedNuts.size());
}

// A Fisher-Yates shuffle from the back that moves only the nuts. nutChild stays put, so nuts and
// screws are paired anew by position, but nothing reaches allNuts until ChangeParents runs.
void NutBoard::Randomized(IRandom& rng) {
    for (int n = static_cast<int>(nutParaents.size()); n >= 2; --n) {
        const int i = rng.Range(0, n);
        std::swap(nutParaents[static_cast<size_t>(i)], nutParaents[static_cast<size_t>(n - 1)]);
    }
}

void NutBoard::ChangeParents() {
    unSolvedNuts.clear();
    emptyNut = -1;
    for (size_t k = 0; k < nutParaents.size(); ++k) {
        NutCell& nut = allNuts[static_cast<size_t>(nutParaents[k])];
        const int screw = nutChild[k];
        if (screw == nut.name) {
            // The first nut dealt its own colour becomes the hole and its screw leaves play; later
            // matches simply count as solved.
            if (emptyNut < 0) {
                emptyNut = nutParaents[k];
                nut.state = NutState::empty;
                nut.screw = -1;
                continue;
            }
            nut.state = NutState::solve;
        } else {
            nut.state = NutState::unsolve;
            unSolvedNuts.push_back(nutParaents[k]);
        }
        nut.screw = screw;
    }
    // No nut drew its own colour, so the first unsolved one gives up its screw. It must leave the
    // list too, since the hole does not count as unsolved.
    if (emptyNut < 0 && !unSolvedNuts.empty()) {
        emptyNut = unSolvedNuts.front();
        NutCell& nut = allNuts[static_cast<size_t>(emptyNut)];
        nut.screw = -1;
        nut.state = NutState::empty;
        unSolvedNuts.erase(unSolvedNuts.begin());
    }
    unsolvedCountAtStart = static_cast<int>(unSolvedNuts.size());
}

void NutBoard::Shuffle(int level, IRandom& standardRng, IRandom& fullRng) {
    if (UsesFullShuffle(level, !multiNuts.empty())) {
        Randomized(fullRng);
        ChangeParents();
    } else {
        shuffleScrews(standardRng);
    }
}

void NutBoard::RemoveUnsolved(int nut) {
    auto it = std::find(unSolvedNuts.begin(), unSolvedNuts.end(), nut);
    if (it != unSolvedNuts.end()) unSolvedNuts.erase(it);
}

std::vector<BoardEvent> NutBoard::handleNutClick(int clicked) {
    std::vector<BoardEvent> out;
    if (gameOver || clicked < 0 || clicked >= static_cast<int>(allNuts.size())) return out;
    NutCell& c = allNuts[static_cast<size_t>(clicked)];
    if (c.state == NutState::MultiAd) {
        // Remembers which nut the advert is for. A screw already lifted stays up until
        // unlockMultiNut lowers it.
        multiNutToUnlock = clicked;
        out.push_back({EventKind::UnlockAsked, clicked});
        return out;
    }
    if (prevSelectedNut < 0) {
        if (c.HasScrew()) {
            prevSelectedNut = clicked;
            out.push_back({EventKind::Lifted, clicked});
        }
        return out;
    }
    if (clicked == prevSelectedNut) {
        out.push_back({EventKind::Lowered, clicked});
        prevSelectedNut = -1;
        return out;
    }
    // Tapping another nut that holds a screw changes the selection instead of moving anything; the
    // old screw is lowered before the new one is lifted.
    if (c.state == NutState::solve || c.state == NutState::unsolve ||
        (c.state == NutState::Multi && c.HasScrew())) {
        out.push_back({EventKind::Lowered, prevSelectedNut});
        out.push_back({EventKind::Lifted, clicked});
        prevSelectedNut = clicked;
        return out;
    }
    if (c.state != NutState::empty && c.state != NutState::Multi) return out;
    NutCell& p = allNuts[static_cast<size_t>(prevSelectedNut)];
    // The hole takes only its own colour, while an open multi nut takes any. Say hole 4 wants
    // colour 2 and lifted nut 7 holds it: nut 4 turns solved, nut 7 becomes the hole, and the
    // events are Solved 4, Vacated 7, Moved 4 from 7.
    if (p.screw == c.name || c.state == NutState::Multi) {
        if (!c.IsMulti()) {
            c.state = NutState::solve;
            out.push_back({EventKind::Solved, clicked});
            RemoveUnsolved(clicked);
        }
        // A multi nut that gives its screw away stays open and does not become the hole.
        if (!p.IsMulti()) {
            p.state = NutState::empty;
            out.push_back({EventKind::Vacated, prevSelectedNut});
            emptyNut = prevSelectedNut;
            RemoveUnsolved(prevSelectedNut);
        }
        c.screw = p.screw;
        p.screw = -1;
        out.push_back({EventKind::Moved, clicked, prevSelectedNut});
        prevSelectedNut = -1;
        // Must come after the screw, the hole and the list are updated, as the tests read all
        // three.
        checkLevelCompletion(out);
        return out;
    }
    out.push_back({EventKind::Lowered, prevSelectedNut});
    prevSelectedNut = -1;
    return out;
}

void NutBoard::checkLevelCompletion(std::vector<BoardEvent>& out) {
    // The win is tested first because isDeadLock also returns true for an empty list when no open
    // multi nut can help.
    if (unSolvedNuts.empty()) {
        gameOver = true;
        out.push_back({EventKind::Won});
    } else if (isDeadLock()) {
        out.push_back({EventKind::Deadlocked, emptyNut});
    }
}

std::vector<BoardEvent> NutBoard::unlockMultiNut(int nut) {
    std::vector<BoardEvent> out;
    if (nut < 0 || nut >= static_cast<int>(allNuts.size())) return out;
    NutCell& m = allNuts[static_cast<size_t>(nut)];
    if (m.state != NutState::MultiAd) return out;
    m.state = NutState::Multi;
    multiNutToUnlock = -1;
    // Lets handleNutClick accept taps again if the game had been ended.
    gameOver = false;
    if (prevSelectedNut >= 0) {
        out.push_back({EventKind::Lowered, prevSelectedNut});
        prevSelectedNut = -1;
    }
    return out;
}

bool NutBoard::isDeadLock() const {
    if (emptyNut < 0) return false;
    const int hole = allNuts[static_cast<size_t>(emptyNut)].name;
    for (int m : multiNuts) {
        const NutCell& n = allNuts[static_cast<size_t>(m)];
        if (n.state != NutState::Multi) continue;
        // An open multi nut helps in two ways: empty, it can take any screw; filled, it may hold
        // the hole's colour. Locked ones are passed over above.
        if (!n.HasScrew() || n.screw == hole) return false;
    }
    // Solved nuts are left out, since moving their screw only shifts the hole to another nut of
    // the same colour.
    for (int u : unSolvedNuts)
        if (allNuts[static_cast<size_t>(u)].screw == hole) return false;
    return true;
}

float NutBoard::Progress() const {
    if (unsolvedCountAtStart == 0) return 0.0f;
    // With 10 unsolved at the start and 7 now, this gives 3 / 10 = 0.3.
    return static_cast<float>(unsolvedCountAtStart - static_cast<int>(unSolvedNuts.size())) /
           static_cast<float>(unsolvedCountAtStart);
}

int NutBoard::LockedMultiCount() const {
    int n = 0;
    for (int m : multiNuts)
        if (allNuts[static_cast<size_t>(m)].state == NutState::MultiAd) ++n;
    return n;
}

int PictureNumber(int level, IRandom& rng, int totalLevels) {
    return level <= totalLevels ? level : rng.Range(6, totalLevels);
}

bool UsesFullShuffle(int level, bool hasMarkers) { return level >= 7 && hasMarkers; }

NutPlace NutPosition(int x, int y, int w, int h, float xOffset, float yOffset) {
    // Integer division truncates, so 5 columns run from -2 to 2 spacings. With 4, the start of -2
    // is shifted by half a spacing and they run from -1.5 to 1.5, centred either way.
    float x0 = xOffset * static_cast<float>(-w / 2);
    float y0 = yOffset * static_cast<float>(-h / 2);
    if (w % 2 == 0) {
        x0 += 0.5f * xOffset;
        y0 += 0.5f * xOffset;
    }
    return {x0 + xOffset * static_cast<float>(x), y0 + yOffset * static_cast<float>(y)};
}

int StarsFor(float fraction, bool allSolved) {
    // Checked before the fraction, because a board set up solved has a Progress of 0. The limits
    // below are strict: exactly 0.7f earns one star.
    if (allSolved) return 3;
    if (fraction > 0.7f) return 2;
    if (fraction > 0.45f) return 1;
    return 0;
}

}  // namespace nutsort
