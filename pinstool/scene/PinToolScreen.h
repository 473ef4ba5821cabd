// The tool's screen around the creator: the picture chooser and the reader mode, which shows the
// picture's level file in place of the level being recorded and gives the board back after.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Text.h"
#include "pinstool/scene/JSONCreater.h"
#include "pinstool/scene/JSONReader.h"
#include "pinstool/scene/StatusLine.h"

namespace pinstool {

class PinToolScreen : public eng::Component {
public:
    eng::Ref<JSONCreater> creator;
    eng::Ref<StatusLine> status;
    eng::Ref<eng::Text> pictureLabel;
    eng::Ref<eng::GameObject> readBtn, backBtn;
    eng::Ref<eng::Text> readerSummary;  // shown with the reader only
    // Everything the creator shows; hidden while reading, put back as it was after.
    std::vector<eng::Ref<eng::GameObject>> creatorControls;

    void PreviousPicture() { StepPicture(-1); }
    void NextPicture() { StepPicture(+1); }
    void OpenReader();
    void CloseReader();

    bool reading() const { return static_cast<bool>(reader_); }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    void StepPicture(int step);

    eng::Ref<JSONReader> reader_;
    std::vector<bool> shownBeforeReading_;
};

}  // namespace pinstool
