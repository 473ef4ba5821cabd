// Picture steps reload the scene on the next or previous picture; the reader is a board of its own.
#include "pinstool/scene/PinToolScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pinstool/scene/PictureChoice.h"
#include "pinstool/scene/PinBoard.h"
#include "pinstool/scene/ToolFolders.h"

namespace pinstool {

// Switches the tool between recording a level and reading its file, and moves it to a neighbouring
// picture. The reader_ reference doubles as the mode flag: while it is set, picture steps and a
// second opening do nothing. Opening saves which creator controls were visible, hides them and
// builds a separate board; closing destroys that board and restores them by index. The creator's
// object is only deactivated meanwhile.
void PinToolScreen::Start() {
    if (JSONCreater* c = creator.Get(); c && pictureLabel)
        pictureLabel.Get()->text = "Picture " + std::to_string(c->imageNumber);
}

// Only the sign of step matters: the target is the nearest available number on that side, so gaps
// are skipped. With pictures 1, 3 and 7 and 3 on the board, +1 gives 7 and -1 gives 1.
void PinToolScreen::StepPicture(int step) {
    JSONCreater* c = creator.Get();
    if (!c || reading()) return;
    // Unequal name and colour counts also block the step, even when no unwritten lines are
    // reported.
    if (c->hasUnwrittenLines() || c->level().listLineNames.size() != c->level().listColors.size()) {
        // A change of picture reloads the scene, which would drop the lines not yet written.
        if (status) status.Get()->Refused("Write or reset this level before choosing another picture.");
        return;
    }
    const std::vector<int> numbers = AvailablePictures();
    int target = -1;
    if (step > 0) {
        // Both searches also work if the current number is not in the list: from 5 in 1, 3, 7 they
        // find 7 and 3.
        auto it = std::upper_bound(numbers.begin(), numbers.end(), c->imageNumber);
        if (it != numbers.end()) target = *it;
    } else {
        auto it = std::lower_bound(numbers.begin(), numbers.end(), c->imageNumber);
        if (it != numbers.begin()) target = *std::prev(it);
    }
    if (target < 0) {
        if (status) {
            status.Get()->Hint(step > 0
                                   ? "Picture " + std::to_string(c->imageNumber) + " is the last picture."
                                   : "Picture " + std::to_string(c->imageNumber) + " is the first picture.");
        }
        return;
    }
    ReloadCreatorOn(engine(), target);
}

void PinToolScreen::OpenReader() {
    JSONCreater* c = creator.Get();
    if (!c || reading()) return;
    shownBeforeReading_.clear();
    for (auto& control : creatorControls) {
        eng::GameObject* go = control.Get();
        // An empty reference still stores false, which keeps this list index for index with
        // creatorControls.
        shownBeforeReading_.push_back(go && go->activeSelf());
        if (go) go->SetActive(false);
    }
    if (eng::GameObject* read = readBtn.Get()) read->SetActive(false);
    if (eng::GameObject* back = backBtn.Get()) back->SetActive(true);
    c->gameObject().SetActive(false);

    eng::Engine& e = engine();
    eng::GameObject* board = e.CreateObject("Reader");
    eng::GameObject* grid = e.CreateObject("Grid", board);
    eng::GameObject* pins = e.CreateObject("Pins", board);
    eng::GameObject* lines = e.CreateObject("Lines", board);
    auto* reader = board->AddComponent<JSONReader>();
    reader->Pin = c->Pin;
    reader->Line = c->Line;
    reader->pinParent = eng::Ref<eng::GameObject>(pins);
    reader->linesParent = eng::Ref<eng::GameObject>(lines);
    reader->gridParent = eng::Ref<eng::GameObject>(grid);
    reader->imageNumber = c->imageNumber;
    reader->boardCentre = c->boardCentre;
    reader->status = status;
    reader->summary = readerSummary;
    // Text from an earlier reading is cleared before the summary is shown again.
    if (eng::Text* rows = readerSummary.Get()) {
        rows->text.clear();
        rows->gameObject().SetActive(true);
    }
    // From here reading() is true.
    reader_ = eng::Ref<JSONReader>(reader);
    if (pictureLabel) pictureLabel.Get()->text = "Level file of picture " + std::to_string(c->imageNumber);
}

void PinToolScreen::CloseReader() {
    JSONCreater* c = creator.Get();
    if (!reading() || !c) return;
    engine().Destroy(&reader_.Get()->gameObject());
    // Cleared only after the board has been reached through it; reading() is false from this line
    // on.
    reader_ = {};
    // The second bound leaves alone any control added after opening, as it has no saved state.
    for (size_t i = 0; i < creatorControls.size() && i < shownBeforeReading_.size(); ++i)
        if (eng::GameObject* go = creatorControls[i].Get()) go->SetActive(shownBeforeReading_[i]);
    if (eng::GameObject* read = readBtn.Get()) read->SetActive(true);
    if (eng::GameObject* back = backBtn.Get()) back->SetActive(false);
    if (eng::Text* rows = readerSummary.Get()) rows->gameObject().SetActive(false);
    c->gameObject().SetActive(true);
    if (pictureLabel) pictureLabel.Get()->text = "Picture " + std::to_string(c->imageNumber);
    // The reader was given the same status line, so the creator's own hint is asked for again.
    c->ShowNextStepHint();
}

void PinToolScreen::Inspect(eng::Inspector& in) const {
    in.Field("reading", reading());
    in.Field("reader", reader_);
}

}  // namespace pinstool
