// Line recording: pins pressed in order, a direction per line, the colour of its second pin, undo and reset.
#include "pinstool/rules/PinLevelBuilder.h"

#include <charconv>
#include <utility>

namespace pinstool {

PinLevelBuilder::PinLevelBuilder(std::vector<Pin> pins) : pins_(std::move(pins)) {}

Outcome PinLevelBuilder::StartLevel() {
    // An open line blocks a restart, so a half recorded line has to be ended or undone first.
    if (LineOpen()) return Outcome::Refused("End the current line before starting a new level.");
    ResetLevel();
    // ResetLevel leaves the state at Idle, so this has to come after it.
    state_ = ToolState::LevelStarted;
    return Outcome::Done();
}

Outcome PinLevelBuilder::StartLine() {
    if (state_ == ToolState::Idle) return Outcome::Refused("Start a level before starting a line.");
    if (LineOpen()) return Outcome::Refused("End the current line before starting another.");
    // From here until EndLine, linesData_ is one entry longer than lineColors_. checkAllLines
    // tells an open line from the ended ones by that difference.
    linesData_.emplace_back();
    // Forgetting the last pin lets a new line begin on the pin where the previous one stopped.
    lastPinName_.clear();
    state_ = ToolState::ChoosingDirection;
    return Outcome::Done();
}

Outcome PinLevelBuilder::ChooseDirection(bool direction) {
    if (state_ == ToolState::RecordingPins) return Outcome::Refused("This line already has its direction.");
    if (state_ != ToolState::ChoosingDirection) {
        return Outcome::Refused("Start a line before choosing its direction.");
    }
    lineDirections_.push_back(direction);
    state_ = ToolState::RecordingPins;
    return Outcome::Done();
}

PinPress PinLevelBuilder::PressPin(int pinNumber) {
    // The state is tested before the number, so outside recording even an unknown pin reports
    // NotRecording.
    if (state_ != ToolState::RecordingPins) return PinPress::NotRecording;
    // Only pins of this picture can be pressed; anything else would point the line at nothing.
    if (pinNumber < 0 || pinNumber >= PinName()) return PinPress::UnknownPin;
    std::string name = std::to_string(pinNumber);
    // Only a direct repeat is dropped: pressing 3, 3, 5, 3 records 3, 5, 3, so a line can come
    // back to an earlier pin.
    if (name == lastPinName_) return PinPress::SameAsLast;
    linesData_.back().push_back(pinNumber);
    lastPinName_ = std::move(name);
    return PinPress::Added;
}

PinPress PinLevelBuilder::PressPin(std::string_view pinName) {
    int number = -1;
    const char* end = pinName.data() + pinName.size();
    const auto [ptr, ec] = std::from_chars(pinName.data(), end, number);
    // ptr short of end means trailing characters, as in "7a", and ec reports no digits or a number
    // too large for int. "-1" does parse and is turned down by the range check in the other
    // overload.
    if (pinName.empty() || ec != std::errc() || ptr != end) {
        return state_ == ToolState::RecordingPins ? PinPress::UnknownPin : PinPress::NotRecording;
    }
    return PressPin(number);
}

Outcome PinLevelBuilder::EndLine() {
    if (!LineOpen()) return Outcome::Refused("There is no line to end.");
    const std::vector<int>& line = linesData_.back();
    // A refusal changes nothing, so the line stays open and can take more pins.
    if (line.size() < 2) {
        return Outcome::Refused("A line needs at least two pins; this one has " +
                                std::to_string(line.size()) + ".");
    }
    // Both indexes hold: line has two entries by now, and PressPin let in only numbers below
    // pins_.size(). Pins 3, 5, 8 take the tint of pin 5.
    lineColors_.push_back(pins_[static_cast<std::size_t>(line[1])].tint);
    lastPinName_.clear();
    state_ = ToolState::LevelStarted;
    ++currLineIndex_;
    return Outcome::Done();
}

Outcome PinLevelBuilder::UndoLastLine() {
    // An open line has no colour and has not raised currLineIndex_, so neither is touched here.
    // Its direction exists only once ChooseDirection has run.
    if (LineOpen()) {
        // The open line is the last line object too, so dropping it keeps the lists and the drawing in step.
        if (state_ == ToolState::RecordingPins) lineDirections_.pop_back();
        linesData_.pop_back();
        lastPinName_.clear();
        state_ = ToolState::LevelStarted;
        return Outcome::Done();
    }
    // With no line open the three lists have the same length, so testing one of them covers the
    // other two.
    if (lineColors_.empty()) return Outcome::Refused("There is no line to undo.");
    if (currLineIndex_ > 0) --currLineIndex_;
    linesData_.pop_back();
    lineColors_.pop_back();
    lineDirections_.pop_back();
    return Outcome::Done();
}

void PinLevelBuilder::ResetLevel() {
    state_ = ToolState::Idle;
    currLineIndex_ = 0;
    lastPinName_.clear();
    lineDirections_.clear();
    lineColors_.clear();
    linesData_.clear();
}

// A started level with no lines passes as well.
Outcome PinLevelBuilder::CanWrite() const {
    if (state_ == ToolState::Idle) return Outcome::Refused("Start a level before writing it.");
    if (LineOpen()) return Outcome::Refused("End the current line before writing the level.");
    return Outcome::Done();
}

// The lists are copied in the order of Level's fields, which is not the order in which this class
// declares them.
Level PinLevelBuilder::level() const { return Level{linesData_, lineDirections_, lineColors_}; }

const std::vector<int>& PinLevelBuilder::currentLine() const {
    // The function returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<int> kNone;
    return linesData_.empty() ? kNone : linesData_.back();
}

std::string PinClickedLog(std::string_view pinName) { return "pin clicked =  " + std::string(pinName); }

}  // namespace pinstool
