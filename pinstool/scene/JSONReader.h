// The reader: rebuilds the pins of a picture, reads the picture's level file and draws its lines.
// A missing or broken picture or file leaves a message and draws nothing it cannot place.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "pinstool/rules/PinExtraction.h"
#include "pinstool/rules/PinLevel.h"
#include "engine/media/render/LineRenderer.h"
#include "engine/media/ui/Text.h"
#include "pinstool/scene/StatusLine.h"

namespace pinstool {

class JSONReader : public eng::Component {
public:
    std::string Pin;
    std::string Line;
    eng::Ref<eng::GameObject> pinParent, linesParent;
    int imageNumber = 1;
    int PinName = 0;  // the next pin number while the pins are made; their count after
    std::vector<bool> lineDirections;
    std::vector<colour> lineColors;
    std::vector<std::vector<int>> linesData;
    eng::Ref<eng::LineRenderer> currLineRenderer;

    eng::Ref<eng::GameObject> gridParent;
    eng::Ref<StatusLine> status;
    eng::Ref<eng::Text> summary;  // one row per line drawn: its pins and direction
    eng::Vec2 boardCentre;

    void createPinFromImage();
    // The level in the picture's file; an empty level (and `error`) when it cannot be read.
    Level readJSON();
    void drawAllLines();

    const std::string& error() const { return error_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    std::vector<pinstool::Pin> pins_;
    std::string error_;
};

}  // namespace pinstool
