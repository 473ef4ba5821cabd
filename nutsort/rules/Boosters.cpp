// The scans follow list order, as the views and the tests expect the same nut every time.
#include "nutsort/rules/Boosters.h"

#include <algorithm>

namespace nutsort {

namespace {

NutCell& At(NutBoard& b, int i) { return b.allNuts[static_cast<size_t>(i)]; }
const NutCell& At(const NutBoard& b, int i) { return b.allNuts[static_cast<size_t>(i)]; }

void Erase(std::vector<int>& list, int nut) {
    auto it = std::find(list.begin(), list.end(), nut);
    if (it != list.end()) list.erase(it);
}

}  // namespace

int HintSource(const NutBoard& b) {
    if (b.emptyNut < 0) return -1;
    const int hole = At(b, b.emptyNut).name;
    for (int u : b.unSolvedNuts) {
        const NutCell& n = At(b, u);
        if (n.screw == hole && n.state != NutState::solve) return u;
    }
    return -1;
}

int FreeMultiNut(const NutBoard& b) {
    for (int m : b.multiNuts)
        if (!At(b, m).HasScrew()) return m;
    return -1;
}

std::pair<int, int> FindSwapPair(const NutBoard& b) {
    const auto& list = b.unSolvedNuts;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            const NutCell& a = At(b, list[i]);
            const NutCell& c = At(b, list[j]);
            if (a.name == c.screw && c.name == a.screw && a.name != c.name) return {list[i], list[j]};
        }
    return {-1, -1};
}

void ExchangeScrews(NutBoard& b, int nut1, int nut2) {
    NutCell& a = At(b, nut1);
    NutCell& c = At(b, nut2);
    std::swap(a.screw, c.screw);
    a.state = c.state = NutState::solve;
    Erase(b.unSolvedNuts, nut1);
    Erase(b.unSolvedNuts, nut2);
    if (b.prevSelectedNut == nut1 || b.prevSelectedNut == nut2) b.prevSelectedNut = -1;
}

std::vector<int> AutoSolve(NutBoard& b) {
    std::vector<int> touched = b.unSolvedNuts;
    if (b.emptyNut >= 0) touched.push_back(b.emptyNut);
    b.prevSelectedNut = -1;
    std::vector<int> screwToSolve = b.unSolvedNuts;

    // Pairing: a nut whose colour another nut's screw carries takes that screw.
    const std::vector<int> list = b.unSolvedNuts;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            NutCell& a = At(b, list[i]);
            NutCell& c = At(b, list[j]);
            if (a.name != c.screw) continue;
            a.state = NutState::solve;
            Erase(screwToSolve, list[i]);
            std::swap(a.screw, c.screw);
        }

    // Chain: the hole takes a stray screw of its colour and moves to where it came from.
    for (bool found = true; found && b.emptyNut >= 0;) {
        found = false;
        for (int n : screwToSolve) {
            NutCell& cell = At(b, n);
            NutCell& hole = At(b, b.emptyNut);
            if (cell.screw == cell.name || cell.screw != hole.name) continue;
            hole.screw = cell.screw;
            hole.state = NutState::solve;
            cell.screw = -1;
            cell.state = NutState::empty;
            b.unSolvedNuts.push_back(b.emptyNut);
            b.emptyNut = n;
            Erase(b.unSolvedNuts, n);
            Erase(screwToSolve, n);
            found = true;
            break;
        }
    }

    // Whatever the passes left, the level ends won with the whole picture shown.
    for (NutCell& cell : b.allNuts)
        if (!cell.IsMulti() && cell.state != NutState::empty) cell.state = NutState::solve;
    b.unSolvedNuts.clear();
    b.gameOver = true;
    return touched;
}

}  // namespace nutsort
