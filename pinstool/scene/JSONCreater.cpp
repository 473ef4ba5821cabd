// Authoring: buttons and pin taps go to the level builder; the board and the buttons follow it.
#include "pinstool/scene/JSONCreater.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "pinstool/rules/LevelFile.h"
#include "pinstool/scene/PictureChoice.h"
#include "pinstool/scene/PinBoard.h"
#include "pinstool/scene/PinButton.h"
#include "pinstool/scene/PinLine.h"
#include "pinstool/scene/PinLook.h"
#include "pinstool/scene/ToolFolders.h"

namespace pinstool {

namespace {
// Gives "0 lines", "1 line", "2 lines" for the status messages.
std::string Lines(size_t n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

const char* StateName(ToolState s) {
    switch (s) {
        case ToolState::Idle:
            return "Idle";
        case ToolState::LevelStarted:
            return "LevelStarted";
        case ToolState::ChoosingDirection:
            return "ChoosingDirection";
        case ToolState::RecordingPins:
            return "RecordingPins";
    }
    // Reached only by a value outside the enum; without it such a value would run off the end of
    // the function.
    return "Idle";
}
}  // namespace

// The way this class switches its buttons. It can be called without knowing the current state, and
// an unset or vanished button is skipped.
void JSONCreater::Show(const eng::Ref<eng::GameObject>& button, bool on) {
    eng::GameObject* go = button.Get();
    // Leaving early when nothing changes also keeps the pop below from playing again on a button
    // that is already visible.
    if (!go || go->activeSelf() == on) return;
    go->SetActive(on);
    if (on) {
        // Buttons arrive with a small pop rather than in a single frame.
        go->transform().SetLocalScale(0.85f);
        // Grows from 0.85 to full size in 0.18 seconds; OutBack goes slightly past the target
        // before it settles.
        eng::Tweens::Scale(go, 1.0f, 0.18f).SetEase(eng::Ease::OutBack);
    }
}

void JSONCreater::createPinFromImage() {
    eng::Engine& e = engine();
    // Pins and grid of an earlier run go first, before it is known whether the picture loads, so a
    // failure leaves an empty board and not the old pins.
    ClearChildren(e, pinParent.Get());
    ClearChildren(e, gridParent.Get());
    PicturePins picture = LoadPicturePins(imageNumber);
    if (!picture.result.ok()) {
        pictureError_ = picture.result.error;
        // With an empty builder no pin number is valid, so nothing from an earlier picture can
        // still be recorded.
        builder_ = PinLevelBuilder(std::vector<pinstool::Pin>{});
        Show(startLvlBtn, false);
        if (status) status.Get()->Failed(pictureError_);
        return;
    }
    pictureError_.clear();
    // Works out where the picture has to start for it to sit around the board's centre. The
    // creator moves there, and grid and pins are both laid out from that one position.
    const eng::Vec2 origin = PictureOrigin(boardCentre, picture.width, picture.height);
    transform().SetPosition({origin.x, origin.y, 0});
    const eng::Vec3 at = transform().position();
    MakeGrid(e, gridParent.Get(), at, picture.width, picture.height);
    MakePins(e, Pin, pinParent.Get(), at, picture.result.pins);
    // The handlers stored in the pin buttons keep this reference, so a tap that arrives after the
    // creator is gone is ignored.
    eng::Ref<JSONCreater> self(this);
    if (eng::GameObject* pins = pinParent.Get()) {
        for (auto& pin : pins->children()) {
            if (auto* button = pin->GetComponent<PinButton>()) {
                // A tap brings just the pin's name; the builder turns it back into a number and
                // decides whether it counts.
                button->onPressed = [self](const std::string& name, eng::Vec2 position) {
                    if (JSONCreater* c = self.Get()) c->pinCliked(name, position);
                };
            }
        }
    }
    // This has to stay below MakePins, which still reads the list; after the move
    // picture.result.pins can no longer be relied on.
    builder_ = PinLevelBuilder(std::move(picture.result.pins));
    ShowNextStepHint();
}

void JSONCreater::starLevelBtnClick() {
    if (!picturesReady()) {
        if (status)
            status.Get()->Refused(pictureError_.empty() ? "This picture has no pins." : pictureError_);
        return;
    }
    // The handlers ask the builder first and touch buttons and lines only when it agrees, so a
    // refused press leaves the scene as it was.
    Outcome done = builder_.StartLevel();
    if (!done.ok()) {
        if (status) status.Get()->Refused(done.error);
        return;
    }
    // The builder has just emptied its lists. The drawn lines go with them, because LastLine
    // expects the line objects to match the recorded lines.
    ClearChildren(engine(), linesParent.Get());
    currLineRenderer = {};
    // A level that has just started has nothing in it worth saving.
    unwritten_ = false;
    // The level stays started until a reset, so its button goes to keep the lines from a stray tap.
    Show(startLvlBtn, false);
    Show(ResetLevelBtn, true);
    Show(startLineBtn, true);
    // Write is offered at once, since the builder also accepts a level without lines.
    Show(EndLvlBtn, true);
    ShowNextStepHint();
}

void JSONCreater::starLineBtnClick() {
    Outcome done = builder_.StartLine();
    if (!done.ok()) {
        if (status) status.Get()->Refused(done.error);
        return;
    }
    eng::LineRenderer* line = MakeLine(engine(), Line, linesParent.Get());
    // The line object is kept for the taps that follow; RedrawCurrentLine tests the reference and
    // draws nothing if it is empty.
    currLineRenderer = eng::Ref<eng::LineRenderer>(line);
    Show(panel, true);
    Show(cloclWiseBtn, true);
    Show(AntiClockWiseBtn, true);
    // End Line shows before a direction is chosen. Pressed that early, it is refused for having 0
    // pins, and that refusal brings Undo back as the way out.
    Show(endLineBtn, true);
    // The builder would refuse both Write and Start Line while a line is open, so the two buttons
    // go until it is ended or dropped.
    Show(EndLvlBtn, false);
    Show(startLineBtn, false);
    Show(ResetLineBtn, false);
    ShowNextStepHint();
}

void JSONCreater::directionBtnClick(bool direction) {
    Outcome done = builder_.ChooseDirection(direction);
    if (!done.ok()) {
        if (status) status.Get()->Refused(done.error);
        return;
    }
    // The direction is fixed once chosen, and the builder refuses a second choice. To change it
    // the line has to be undone.
    Show(panel, false);
    Show(cloclWiseBtn, false);
    Show(AntiClockWiseBtn, false);
    ShowNextStepHint();
}

// The position goes unused: the builder works by name, and DrawLine takes the points from the pin
// objects themselves.
void JSONCreater::pinCliked(std::string pinName, eng::Vec2 /*pinPosition*/) {
    switch (builder_.PressPin(pinName)) {
        case PinPress::Added:
            eng::Log::Info(PinClickedLog(pinName));
            // The builder already holds the new pin here, so the redraw and the hint's pin count
            // both include it.
            RedrawCurrentLine();
            ShowNextStepHint();
            return;
        case PinPress::SameAsLast:
            if (status) status.Get()->Hint("Pin " + pinName + " is already the last pin of this line.");
            return;
        case PinPress::NotRecording:
            // Taps outside a line change nothing; the hint says what comes first.
            if (!status) return;
            // NotRecording leaves three possible states. The last branch therefore means
            // ChoosingDirection, as RecordingPins never gives this result.
            if (builder_.state() == ToolState::Idle)
                status.Get()->Hint("Press Start Level, then Start Line, before tapping pins.");
            else if (builder_.state() == ToolState::LevelStarted)
                status.Get()->Hint("Press Start Line before tapping pins.");
            else
                status.Get()->Hint("Choose the line's direction before tapping pins.");
            return;
        case PinPress::UnknownPin:
            if (status) status.Get()->Refused("There is no pin named \"" + pinName + "\" on this picture.");
            return;
    }
}

void JSONCreater::endLineBtnClick() {
    Outcome done = builder_.EndLine();
    if (!done.ok()) {
        // The line stays open so more pins can be added; Undo drops it instead.
        Show(ResetLineBtn, true);
        if (status) status.Get()->Refused(done.error);
        return;
    }
    Show(EndLvlBtn, true);
    Show(startLineBtn, true);
    Show(ResetLineBtn, true);
    Show(endLineBtn, false);
    Show(panel, false);
    Show(cloclWiseBtn, false);
    Show(AntiClockWiseBtn, false);
    // A successful EndLine has just added this colour, so back() is valid. The line takes it as
    // its final colour.
    const colour tint = builder_.lineColors().back();
    if (eng::LineRenderer* line = currLineRenderer.Get()) SetSolidGradient(*line, tint);
    unwritten_ = true;
    // EndLine accepts no line with fewer than two pins, so pins[1] below exists.
    const std::vector<int>& pins = builder_.linesData().back();
    if (status) {
        status.Get()->Done("Line " + std::to_string(builder_.currLineIndex()) +
                           " ended: " + std::to_string(pins.size()) + " pins, in the colour of pin " +
                           std::to_string(pins[1]) + ".");
    }
}

void JSONCreater::UndoLastLine() {
    // Read before the undo, because the builder is back at LevelStarted afterwards and no longer
    // tells which kind of line was dropped.
    const bool lineWasOpen =
        builder_.state() == ToolState::ChoosingDirection || builder_.state() == ToolState::RecordingPins;
    Outcome done = builder_.UndoLastLine();
    if (!done.ok()) {
        if (status) status.Get()->Refused(done.error);
        return;
    }
    // Line objects are added in the order the lines are started, so the last live one belongs to
    // the line the builder just removed.
    if (eng::LineRenderer* last = LastLine()) engine().Destroy(&last->gameObject());
    // Emptied so that no later redraw reaches the object being destroyed.
    currLineRenderer = {};
    // Undoing an ended line needs no change here, because the buttons already stand as they do
    // between lines.
    if (lineWasOpen) {
        Show(panel, false);
        Show(cloclWiseBtn, false);
        Show(AntiClockWiseBtn, false);
        Show(endLineBtn, false);
        Show(startLineBtn, true);
        Show(EndLvlBtn, true);
    }
    // Either kind of undo marks the level as unwritten again.
    unwritten_ = true;
    if (status) {
        status.Get()->Done(lineWasOpen ? "The unfinished line was dropped."
                                       : "Undone: " + Lines(builder_.lineColors().size()) + " left.");
    }
}

// A reset goes through the scene and not the builder's ResetLevel: the creator is reloaded on the
// same picture, which puts the buttons back to their starting set too.
void JSONCreater::ReseltLevel() { ReloadCreatorOn(engine(), imageNumber); }

// Rebuilds the drawing from the recorded lists alone and changes none of them. Lines are made in
// recorded order, so the last object still matches the last line and Undo keeps working.
void JSONCreater::checkAllLines() {
    ClearChildren(engine(), linesParent.Get());
    currLineRenderer = {};
    const auto& lines = builder_.linesData();
    const auto& colours = builder_.lineColors();
    for (size_t i = 0; i < lines.size(); ++i) {
        eng::LineRenderer* line = MakeLine(engine(), Line, linesParent.Get());
        if (!line) return;
        // Overwritten on each pass, so it ends on the last line. If that line is still open, the
        // next taps go on drawing into it.
        currLineRenderer = eng::Ref<eng::LineRenderer>(line);
        // An ended line has a colour and an open one does not. With two lines ended and one open
        // there are 3 lines and 2 colours, so i = 2 gets none here.
        if (i < colours.size()) SetSolidGradient(*line, colours[i]);
        DrawLine(*line, lines[i]);
    }
    // An open line (no colour yet) is drawn as while it is being recorded.
    if (lines.size() > colours.size()) RedrawCurrentLine();
    // Counts the ended lines; an open one is redrawn but left out of the number.
    if (status) status.Get()->Hint("Redrew " + Lines(colours.size()) + " from the recorded pins.");
}

void JSONCreater::EndLevelAndMakeJSON() {
    Outcome ready = builder_.CanWrite();
    if (!ready.ok()) {
        if (status) status.Get()->Refused(ready.error);
        return;
    }
    LevelFileWrite written = WriteLevelFile(DataFolder(), imageNumber, builder_.level());
    // Text and path are logged before the result is checked, so whatever the writer filled in
    // reaches the log even when the write failed.
    if (!written.text.empty()) eng::Log::Info(written.text);
    if (!written.path.empty()) eng::Log::Info(written.path);
    if (!written.ok()) {
        if (status) status.Get()->Failed("The level was not written. " + written.error);
        return;
    }
    // Cleared only after a successful write; a refused or failed one leaves the mark as it was.
    unwritten_ = false;
    if (status) {
        status.Get()->Done("Wrote " + Lines(builder_.lineColors().size()) + " of picture " +
                           std::to_string(imageNumber) + " to " + written.path);
    }
}

// Words the hint from the builder's present state, so callers run it after the builder has
// changed, not before.
void JSONCreater::ShowNextStepHint() {
    StatusLine* s = status.Get();
    if (!s) return;
    // A picture that could not be used comes before any hint, since no step can follow from it.
    if (!pictureError_.empty()) {
        s->Show(StatusKind::Failed, pictureError_, false);
        return;
    }
    const size_t ended = builder_.lineColors().size();
    // The line being recorded, or the next one to come: with 2 lines ended this is 3. An open line
    // has no colour yet and so is not in ended.
    const std::string number = std::to_string(ended + 1);
    switch (builder_.state()) {
        case ToolState::Idle:
            s->Hint("Picture " + std::to_string(imageNumber) + ": " + std::to_string(builder_.PinName()) +
                    " pins. Press Start Level to record its lines.");
            return;
        case ToolState::LevelStarted:
            s->Hint(ended == 0 ? "Press Start Line to record the first line."
                               : Lines(ended) + " recorded. Start another line, or Write the level.");
            return;
        case ToolState::ChoosingDirection:
            s->Hint("Choose the direction of line " + number + ".");
            return;
        case ToolState::RecordingPins: {
            const size_t pins = builder_.currentLine().size();
            s->Hint("Line " + number + ": tap its pins in order (" + std::to_string(pins) +
                    (pins == 1 ? " pin" : " pins") + " so far), then End Line.");
            return;
        }
    }
}

void JSONCreater::DrawLine(eng::LineRenderer& line, const std::vector<int>& pinNumbers) const {
    eng::GameObject* pins = pinParent.Get();
    // One point for each recorded press, so a pin visited twice gives two points. Resizing also
    // cuts points left from a longer list.
    line.positions.resize(pinNumbers.size());
    for (size_t k = 0; k < pinNumbers.size(); ++k) {
        // A pin's number is its child index under pinParent, so those children must keep the order
        // in which they were made. A number without a child leaves its point as it is.
        eng::GameObject* pin = pins ? pins->GetChild(static_cast<size_t>(pinNumbers[k])) : nullptr;
        if (pin) line.SetPosition(static_cast<int>(k), pin->transform().position());
    }
}

void JSONCreater::RedrawCurrentLine() {
    eng::LineRenderer* line = currLineRenderer.Get();
    if (!line) return;
    const std::vector<int>& pins = builder_.currentLine();
    // The whole line is set again from the recorded list instead of adding one point, so the
    // drawing cannot drift from the data.
    DrawLine(*line, pins);
    // While recording, the line already shows the colour it will take: its second pin's.
    if (pins.size() >= 2) SetSolidGradient(*line, builder_.pins()[static_cast<size_t>(pins[1])].tint);
}

// Searches from the back and passes over children waiting to be destroyed. They are still in the
// list, so a second quick Undo would otherwise find the line that is already going. Returns null
// when no live line is left.
eng::LineRenderer* JSONCreater::LastLine() const {
    eng::GameObject* lines = linesParent.Get();
    if (!lines) return nullptr;
    const auto& children = lines->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->pendingDestroy()) return (*it)->GetComponent<eng::LineRenderer>();
    return nullptr;
}

// The recording values come from the builder's accessors, not from copies in this class, so the
// dump shows what the builder holds at that moment.
void JSONCreater::Inspect(eng::Inspector& in) const {
    in.Field("startLvlBtn", startLvlBtn);
    in.Field("startLineBtn", startLineBtn);
    in.Field("cloclWiseBtn", cloclWiseBtn);
    in.Field("AntiClockWiseBtn", AntiClockWiseBtn);
    in.Field("endLineBtn", endLineBtn);
    in.Field("EndLvlBtn", EndLvlBtn);
    in.Field("ResetLineBtn", ResetLineBtn);
    in.Field("ResetLevelBtn", ResetLevelBtn);
    in.Field("Pin", Pin);
    in.Field("Line", Line);
    in.Field("pinParent", pinParent);
    in.Field("linesParent", linesParent);
    in.Field("panel", panel);
    in.Field("imageNumber", imageNumber);
    in.Field("currLineIndex", builder_.currLineIndex());
    in.Field("PinName", builder_.PinName());
    in.Field("lineStarted", builder_.lineStarted());
    in.Field("levelStarted", builder_.levelStarted());
    in.Field("lastPinName", builder_.lastPinName());
    in.Field("lineDirections", builder_.lineDirections());
    // The colours are turned into JSON one by one through ColourJson, and the finished array is
    // put in through Raw instead of Field.
    nlohmann::json colours = nlohmann::json::array();
    for (const colour& c : builder_.lineColors()) colours.push_back(ColourJson(c));
    in.Raw()["lineColors"] = colours;
    in.Field("linesData", builder_.linesData());
    in.Field("currLineRenderer", currLineRenderer);
    in.Enum("state", StateName(builder_.state()));
    in.Field("pictureError", pictureError_);
}

}  // namespace pinstool
