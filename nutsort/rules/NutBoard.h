// The nut puzzle's board as plain state: nuts built from a level picture, the two set-up
// shuffles, the move rule with the events the scene animates, the win and deadlock tests.
//
// Nuts are indices into `allNuts` (scan order: bottom row first, each row left to right).
// A screw is just its colour index; screws of one colour are interchangeable.
#pragma once

#include <string_view>
#include <vector>

#include "nutsort/rules/PictureColor.h"

namespace nutsort {

// Uniform integers in [minInclusive, maxExclusive).
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// SplitMix64: small and the same on every platform.
class SplitMix final : public IRandom {
public:
    explicit SplitMix(unsigned long long seed) : state_(seed) {}
    int Range(int minInclusive, int maxExclusive) override;

private:
    unsigned long long state_;
};

// A level picture: w x h straight-alpha pixels, bottom row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

enum class NutState { unsolve, solve, empty, Multi, MultiAd };
// The nut's tag in the scene: "unsolve", "solve", "empty", "Multi", "MultiAd".
std::string_view Tag(NutState s);

struct NutCell {
    int x = 0, y = 0;  // picture pixel
    int name = 0;      // target colour index
    int screw = -1;    // colour index of the screw it holds; -1: none
    NutState state = NutState::empty;
    bool IsMulti() const { return state == NutState::Multi || state == NutState::MultiAd; }
    bool HasScrew() const { return screw >= 0; }
};

enum class EventKind {
    Lifted,       // `nut`'s screw goes up
    Lowered,      // `nut`'s screw goes down where it is
    Moved,        // the lifted screw of `from` now belongs to `nut` (flies home, then lowers)
    Solved,       // `nut` turned "solve": its overview pixel shows its colour
    Vacated,      // `nut` turned "empty" and is the new hole: its overview pixel turns grey
    Won,          // no nut holds a screw of another colour
    Deadlocked,   // no screw can reach the hole
    UnlockAsked,  // a locked multi nut was tapped: offer the advert that opens it
};

struct BoardEvent {
    EventKind kind;
    int nut = -1;
    int from = -1;
    bool operator==(const BoardEvent&) const = default;
};

class NutBoard {
public:
    // Builds nuts, colour lists and the marker nuts from a picture (no shuffle yet).
    static NutBoard texutreReading(const Picture& picture);

    // Set-up. `Shuffle` picks the full shuffle from level 7 on when the picture has markers.
    void shuffleScrews(IRandom& rng);
    void Randomized(IRandom& rng);
    void ChangeParents();
    void Shuffle(int level, IRandom& standardRng, IRandom& fullRng);

    // Play.
    std::vector<BoardEvent> handleNutClick(int clicked);
    // Opens the locked multi nut `nut` (after the advert); lowers a lifted screw.
    std::vector<BoardEvent> unlockMultiNut(int nut);
    bool isDeadLock() const;
    // (unsolved at start - unsolved now) / unsolved at start; 0 for a board set up solved.
    float Progress() const;
    bool Won() const { return unSolvedNuts.empty(); }
    int LockedMultiCount() const;

    int width = 0, height = 0;
    std::vector<NutCell> allNuts;
    std::vector<Rgba> colorList;                  // rounded colours by first appearance
    std::vector<int> colorCountList;              // nuts per colour index, markers excluded
    std::vector<std::vector<int>> parentByColor;  // nut indices per colour group
    std::vector<std::vector<int>> childByColor;   // screw colours, parallel to parentByColor
    std::vector<int> nutParaents;                 // non-marker nuts, scan order (shuffled by Randomized)
    std::vector<int> nutChild;                    // their screws, scan order
    std::vector<int> unSolvedNuts;
    std::vector<int> multiNuts;
    int emptyNut = -1;
    int prevSelectedNut = -1;
    int multiNutToUnlock = -1;
    int unsolvedCountAtStart = 0;
    bool gameOver = false;

private:
    void RemoveUnsolved(int nut);
    void checkLevelCompletion(std::vector<BoardEvent>& out);
};

// Which picture a stored level plays: itself up to `totalLevels`, else one of 6 .. totalLevels-1.
int PictureNumber(int level, IRandom& rng, int totalLevels = 274);
bool UsesFullShuffle(int level, bool hasMarkers);

// Local position of pixel (x, y)'s nut on the board (world units), and its draw orders.
struct NutPlace {
    float x = 0, y = 0;
};
NutPlace NutPosition(int x, int y, int w, int h, float xOffset, float yOffset);

// Stars earned: 3 once nothing is unsolved, 2 above 0.7, 1 above 0.45.
int StarsFor(float fraction, bool allSolved);

}  // namespace nutsort
