// The authoring model behind the "JSONCreator" scene: pins of one picture, and the lines recorded on them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "frame/rules/Outcome.h"
#include "pinstool/rules/PinExtraction.h"
#include "pinstool/rules/PinLevel.h"

namespace pinstool {

using frame::Outcome;

// Where the author is: idle -> level started -> choosing a direction -> recording pins -> level started ...
enum class ToolState { Idle, LevelStarted, ChoosingDirection, RecordingPins };

// What a pin press did; the scene redraws the current line only on Added.
enum class PinPress { Added, NotRecording, SameAsLast, UnknownPin };

class PinLevelBuilder {
public:
    // Takes the pins made from the picture (ExtractPins) and starts idle.
    explicit PinLevelBuilder(std::vector<Pin> pins = {});

    Outcome StartLevel();  // starts empty lists; a level already started starts over
    Outcome StartLine();   // opens a new, empty pin list; the direction comes next
    Outcome ChooseDirection(bool direction);
    PinPress PressPin(int pinNumber);             // a press of the same pin twice in a row counts once
    PinPress PressPin(std::string_view pinName);  // the pin's name is its number in decimal
    Outcome EndLine();                            // needs two pins: the line takes its second pin's colour
    Outcome UndoLastLine();                       // drops the line being recorded, else the last ended one
    void ResetLevel();                            // back to idle with the same pins, as a reload of the scene

    // The lines ended so far; refused while a line is open or before a level was started.
    Outcome CanWrite() const;
    Level level() const;

    ToolState state() const { return state_; }
    const std::vector<Pin>& pins() const { return pins_; }
    const std::vector<int>& currentLine() const;  // pins of the line being recorded (or the last one)

    // The scene's fields under their own names, for its scene dump.
    int PinName() const { return static_cast<int>(pins_.size()); }
    int currLineIndex() const { return currLineIndex_; }
    bool levelStarted() const { return state_ != ToolState::Idle; }
    bool lineStarted() const { return state_ == ToolState::RecordingPins; }
    const std::string& lastPinName() const { return lastPinName_; }
    const std::vector<bool>& lineDirections() const { return lineDirections_; }
    const std::vector<colour>& lineColors() const { return lineColors_; }
    const std::vector<std::vector<int>>& linesData() const { return linesData_; }

private:
    bool LineOpen() const {
        return state_ == ToolState::ChoosingDirection || state_ == ToolState::RecordingPins;
    }

    std::vector<Pin> pins_;
    ToolState state_ = ToolState::Idle;
    int currLineIndex_ = 0;
    std::string lastPinName_;
    std::vector<bool> lineDirections_;
    std::vector<colour> lineColors_;
    std::vector<std::vector<int>> linesData_;  // while a line is open, its list is the last entry
};

// The log line of a pin press, kept with its double space.
std::string PinClickedLog(std::string_view pinName);

}  // namespace pinstool
