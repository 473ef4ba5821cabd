// The board model behind the solver and the content checks.
#include "screwsort/rules/BoardSim.h"

#include <algorithm>

#include "screwsort/rules/Conveyor.h"
#include "screwsort/rules/LossTest.h"
#include "screwsort/rules/SlotChoice.h"

namespace screwsort::rules {

// Plays a level as pure state, one tap at a time, with no animation. The constructor works out
// once which plates could cover each screw; this data sits behind a shared pointer and isn't
// changed afterwards, so copied boards can share it. What changes is kept per board: screws still
// in place, how each plate is held, and the boxes and bar in level_. Tap checks the move, lets
// level_ place the screw, then updates the plate and either settles full boxes or tests for a
// loss.
struct Board::Static {
    std::vector<ScrewPlacement> screws;
    std::vector<std::vector<int>> plateScrews;
    std::vector<BoxData> boxes;
    // Per screw: plates of higher layers whose pieces cover its head while they are fixed,
    // and (plate, pivot screw) pairs whose swing disc covers it while that plate swings.
    std::vector<std::vector<int>> fixedCover;
    std::vector<std::vector<std::pair<int, int>>> swingCover;
};

Board::Board(const LevelTemplate& level, BoardOptions options) {
    auto st = std::make_shared<Static>();
    // Later lookups use the screw id as an index into this list, so each id must equal its
    // position.
    st->screws = FlattenScrews(level);
    st->boxes = level.levelData.boxData;
    const std::vector<PlatePlacement> plates = FlattenPlates(level);
    st->plateScrews.resize(plates.size());
    for (const ScrewPlacement& s : st->screws)
        st->plateScrews[static_cast<std::size_t>(s.plateIndex)].push_back(s.id);

    st->fixedCover.resize(st->screws.size());
    st->swingCover.resize(st->screws.size());
    for (const ScrewPlacement& s : st->screws) {
        for (const PlatePlacement& p : plates) {
            // Only plates on a strictly higher layer can cover a screw, which also rules out its
            // own layer.
            if (p.layer <= s.layer) continue;
            std::vector<CoverShape> shapes;
            for (const geom::Polygon& piece : p.plate->pieces) shapes.push_back({p.layer, piece, {}, 0.0});
            // All pieces are tested together, so a plate is listed once even if several pieces
            // overlap the head.
            if (IsScrewBlocked(s.position, level.screwRadius, s.layer, shapes))
                st->fixedCover[static_cast<std::size_t>(s.id)].push_back(p.index);
            for (int pivot : st->plateScrews[static_cast<std::size_t>(p.index)]) {
                const geom::Vec2 c = st->screws[static_cast<std::size_t>(pivot)].position;
                // The disc stands for every angle the plate may hang at around this pivot, so the
                // angle itself is never simulated. swingMargin widens it.
                const CoverShape disc{p.layer, {}, c, SwingRadius(c, p.plate->outline) + options.swingMargin};
                if (IsScrewBlocked(s.position, level.screwRadius, s.layer, std::span(&disc, 1)))
                    st->swingCover[static_cast<std::size_t>(s.id)].push_back({p.index, pivot});
            }
        }
    }

    onBoard_.assign(st->screws.size(), 1);
    plateLeft_.resize(plates.size());
    for (std::size_t p = 0; p < plates.size(); ++p)
        plateLeft_[p] = static_cast<int>(st->plateScrews[p].size());
    // Every plate starts Fixed, even one with a single screw, because the hold is recomputed only
    // when a screw is taken out.
    plateHold_.assign(plates.size(), PlateHold::Fixed);
    platePivot_.assign(plates.size(), -1);
    level_ = LevelState(st->boxes, level.levelData.slotsCountOfWaitingBar);
    // With no boxes there is nothing to fill, so the level is won before any tap and Tap answers
    // LevelOver.
    if (st->boxes.empty()) status_ = LevelStatus::Won;
    static_ = std::move(st);
}

const BoxContents& Board::CurrentBox() const {
    // Static, so the returned reference stays valid after the call.
    static const BoxContents none;  // a level without boxes
    return level_.CurrentBoxes().empty() ? none : level_.CurrentBoxes()[0];
}

int Board::ScrewsOnBoard() const { return static_cast<int>(std::count(onBoard_.begin(), onBoard_.end(), 1)); }
int Board::BoxCount() const { return static_cast<int>(static_->boxes.size()); }
int Board::PlateCount() const { return static_cast<int>(plateLeft_.size()); }
// Does no range check, unlike OnBoard and IsBlocked: the id must be valid.
const ScrewPlacement& Board::Screw(int screwId) const {
    return static_->screws[static_cast<std::size_t>(screwId)];
}
const std::vector<BoxData>& Board::Boxes() const { return static_->boxes; }

bool Board::OnBoard(int screwId) const {
    return screwId >= 0 && screwId < ScrewCount() && onBoard_[static_cast<std::size_t>(screwId)] != 0;
}

bool Board::IsBlocked(int screwId) const {
    // An unknown id counts as not blocked; IsTappable still refuses it through OnBoard.
    if (screwId < 0 || screwId >= ScrewCount()) return false;
    const auto id = static_cast<std::size_t>(screwId);
    for (int p : static_->fixedCover[id])
        if (plateHold_[static_cast<std::size_t>(p)] == PlateHold::Fixed) return true;
    // A swing pair counts only while the plate hangs on that very pivot. If a plate had screws 4
    // and 7 and 4 was removed, only its pair with 7 can block.
    for (const auto& [p, pivot] : static_->swingCover[id])
        if (plateHold_[static_cast<std::size_t>(p)] == PlateHold::Swinging &&
            platePivot_[static_cast<std::size_t>(p)] == pivot)
            return true;
    return false;
}

bool Board::IsTappable(int screwId) const {
    return status_ == LevelStatus::Playing && OnBoard(screwId) && !IsBlocked(screwId);
}

std::vector<int> Board::TappableScrews() const {
    std::vector<int> out;
    for (int i = 0; i < ScrewCount(); ++i)
        if (IsTappable(i)) out.push_back(i);
    return out;
}

// Looks at colour, type and free room only; whether the screw is still on the board or covered is
// not tested.
bool Board::FitsCurrentBox(int screwId) const {
    if (status_ != LevelStatus::Playing) return false;
    const ScrewPlacement& s = Screw(screwId);
    return ChooseBoxSlot(level_.CurrentBoxes(), level_.Conveyor(), s.binderColor, s.binderType).has_value();
}

int Board::FreeWaitingSlots() const {
    const std::span<const SlotState> bar = level_.WaitingSlots();
    return static_cast<int>(
        std::count_if(bar.begin(), bar.end(), [](const SlotState& s) { return s.IsAvailable(); }));
}

void Board::TakeFromPlate(int screwId) {
    // Cleared first, so the pivot search below cannot pick the screw just removed.
    onBoard_[static_cast<std::size_t>(screwId)] = 0;
    const auto plate = static_cast<std::size_t>(Screw(screwId).plateIndex);
    const int left = --plateLeft_[plate];
    plateHold_[plate] = PlateHoldAfterRemoval(left);
    // Reset on each removal, so a plate that isn't swinging keeps no old pivot.
    platePivot_[plate] = -1;
    if (plateHold_[plate] == PlateHold::Swinging)
        for (int other : static_->plateScrews[plate])
            if (onBoard_[static_cast<std::size_t>(other)]) platePivot_[plate] = other;
}

void Board::SettleBoxes() {
    // Between taps every flight has ended: a full box leaves at once and the next takes the bar's
    // fitting screws, as the live game does once the box has left.
    while (status_ == LevelStatus::Playing && IsBoxFull(CurrentBox())) {
        const ConveyorAdvance a = level_.PlanAdvance(false);
        if (a.levelWon) {
            status_ = LevelStatus::Won;
            return;
        }
        level_.MakeCurrent(a.nextCurrentBoxIndex);
        // Screws from the bar may fill the new box straight away, so the loop tests again. Three
        // fitting screws waiting for a box of three send that box off too, with no further tap.
        level_.FeedFromWaitingBar(true);
    }
}

TapResult Board::Tap(int screwId) {
    // The three refusals come before level_.Tap, so they leave the board unchanged.
    if (status_ != LevelStatus::Playing) return TapResult::LevelOver;
    if (!OnBoard(screwId)) return TapResult::NotOnBoard;
    if (IsBlocked(screwId)) return TapResult::Blocked;
    const ScrewPlacement& s = Screw(screwId);
    const TapEvent e = level_.Tap({screwId, s.binderColor, s.binderType, true});
    switch (e.kind) {
        case TapEvent::Kind::Nowhere:
            // TakeFromPlate is not called, so the screw stays on its plate and the plate's hold is
            // kept.
            return TapResult::NoRoom;
        case TapEvent::Kind::IntoBox:
            TakeFromPlate(screwId);
            // Runs after the plate update and may set the status to Won.
            SettleBoxes();
            return TapResult::IntoBox;
        case TapEvent::Kind::IntoWaitingBar:
            TakeFromPlate(screwId);
            // Between taps the conveyor stands still, so no arriving box can relieve the bar.
            if (level_.TestLoss().result == LossResult::Lost) status_ = LevelStatus::Lost;
            // The result is the same when this tap lost the level; the caller has to read the
            // status to know.
            return TapResult::IntoWaitingBar;
    }
    return TapResult::NoRoom;
}

// Builds a compact key so that equal positions can be recognised. Plate holds and pivots are left
// out because they follow from which screws remain. The key is binary and may hold zero bytes, so
// it must be handled by length, not as a C string.
std::string Board::StateKey() const {
    std::string key;
    key.reserve(onBoard_.size() / 8 + 32);
    unsigned char bits = 0;
    for (std::size_t i = 0; i < onBoard_.size(); ++i) {
        // One bit per screw: if only screws 0 and 2 of the first eight remain, the byte is 1 + 4 =
        // 5.
        bits = static_cast<unsigned char>(bits | (onBoard_[i] << (i % 8)));
        // Also flushes a last byte that is only partly used, so 10 screws take 2 bytes.
        if (i % 8 == 7 || i + 1 == onBoard_.size()) {
            key.push_back(static_cast<char>(bits));
            bits = 0;
        }
    }
    key.push_back('|');
    const int boxIndex = level_.CurrentBoxIndex();
    // Two bytes, low one first: index 300 is stored as 44 and 1.
    key.push_back(static_cast<char>(boxIndex & 0xFF));
    key.push_back(static_cast<char>((boxIndex >> 8) & 0xFF));
    if (!level_.CurrentBoxes().empty())
        for (const SlotState& s : CurrentBox().slots) key.push_back(s.screw ? '1' : '0');
    std::vector<int> waiting;
    // Colour and type are packed into one number: colour 3 with type 1 gives 7, written below as
    // 'h'.
    for (const SlotState& s : level_.WaitingSlots())
        if (s.screw) waiting.push_back(ToInt(s.screw->color) * 2 + ToInt(s.screw->type));
    // Sorted because the order in the bar doesn't matter here: the same screws in other slots give
    // the same key.
    std::sort(waiting.begin(), waiting.end());
    key.push_back('|');
    for (int w : waiting) key.push_back(static_cast<char>('a' + w));
    key.push_back(status_ == LevelStatus::Playing ? 'p' : status_ == LevelStatus::Won ? 'w' : 'l');
    return key;
}

}  // namespace screwsort::rules
