// The authoring component of the "JSONCreator" scene: makes the pins of a picture, records lines
// pressed on them through the tool's buttons, and writes the level file of the picture.
// The recording rules live in PinLevelBuilder; this component shows them on the board.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "pinstool/rules/PinLevel.h"
#include "pinstool/rules/PinLevelBuilder.h"
#include "engine/media/render/LineRenderer.h"
#include "pinstool/scene/StatusLine.h"

namespace pinstool {

class JSONCreater : public eng::Component {
public:
    // The tool's buttons (the scene wires their clicks to the operations below).
    eng::Ref<eng::GameObject> startLvlBtn, startLineBtn, cloclWiseBtn, AntiClockWiseBtn, endLineBtn,
        EndLvlBtn, ResetLineBtn, ResetLevelBtn;
    std::string Pin;   // pin template: sprite and tap area
    std::string Line;  // line template
    eng::Ref<eng::GameObject> pinParent, linesParent;
    eng::Ref<eng::GameObject> panel;  // the direction chooser
    int imageNumber = 1;
    eng::Ref<eng::LineRenderer> currLineRenderer;

    eng::Ref<eng::GameObject> gridParent;
    eng::Ref<StatusLine> status;
    eng::Vec2 boardCentre;  // world point the picture is centred on

    void createPinFromImage();
    void starLevelBtnClick();
    void starLineBtnClick();
    void directionBtnClick(bool direction);
    void pinCliked(std::string pinName, eng::Vec2 pinPosition);
    void endLineBtnClick();
    void UndoLastLine();
    void ReseltLevel();
    void checkAllLines();
    void EndLevelAndMakeJSON();

    // The recorded level, as it would be written now.
    Level level() const { return builder_.level(); }
    // Lines ended or undone since the last write (or since the level started).
    bool hasUnwrittenLines() const { return unwritten_; }
    bool picturesReady() const { return !builder_.pins().empty(); }
    // Shows the message that fits the current step.
    void ShowNextStepHint();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override { createPinFromImage(); }

private:
    void Show(const eng::Ref<eng::GameObject>& button, bool on);
    void RedrawCurrentLine();
    void DrawLine(eng::LineRenderer& line, const std::vector<int>& pinNumbers) const;
    eng::LineRenderer* LastLine() const;

    PinLevelBuilder builder_;
    std::string pictureError_;
    bool unwritten_ = false;
};

}  // namespace pinstool
