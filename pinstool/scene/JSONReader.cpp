// Reading a level back: pins, file, lines; each fault is said on screen and in the log.
#include "pinstool/scene/JSONReader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pinstool/rules/LevelFile.h"
#include "pinstool/rules/LevelLines.h"
#include "pinstool/scene/PinBoard.h"
#include "pinstool/scene/PinLine.h"
#include "pinstool/scene/PinLook.h"
#include "pinstool/scene/ToolFolders.h"

namespace pinstool {

namespace {
// Enough rows for the reader's card; the rest are counted.
constexpr size_t kSummaryRows = 6;

// Rows number the lines from 1, and a line with no entry in `directions` reads as anticlockwise.
// Only the first kSummaryRows lines get a row: with 8 lines the text has six rows and then "and 2
// more".
std::string LineSummary(const std::vector<std::vector<int>>& lines, const std::vector<bool>& directions) {
    if (lines.empty()) return "The file holds no lines.";
    std::string text;
    for (size_t i = 0; i < lines.size() && i < kSummaryRows; ++i) {
        std::string pins;
        for (int n : lines[i]) pins += (pins.empty() ? "" : ", ") + std::to_string(n);
        if (!text.empty()) text += "\n";
        text += "Line " + std::to_string(i + 1) + ": pins " + pins + " (" +
                (i < directions.size() && directions[i] ? "clockwise" : "anticlockwise") + ")";
    }
    if (lines.size() > kSummaryRows) text += "\nand " + std::to_string(lines.size() - kSummaryRows) + " more";
    return text;
}
}  // namespace

// The steps hand failure on through `error_`, so it is checked after each one. The order matters:
// drawAllLines needs both the pins and the position that createPinFromImage gives this object.
void JSONReader::Start() {
    createPinFromImage();
    if (!error_.empty()) return;  // without pins no line has a place
    Level level = readJSON();
    if (!error_.empty()) return;
    // The three lists run in parallel: the same index in each belongs to the same line, so they
    // must be replaced together. `level` is a local that is not used again, so its lists can be
    // moved out.
    linesData = std::move(level.listLineNames);
    lineDirections = std::move(level.listLinesDirection);
    lineColors = std::move(level.listColors);  // the file's bytes are the 4-byte colours as they were
    drawAllLines();
}

// The old pins and grid go before the picture is loaded, so a failed load leaves an empty board,
// no stored pins and a PinName of 0 rather than the remains of an earlier picture.
void JSONReader::createPinFromImage() {
    PinName = 0;
    pins_.clear();
    eng::Engine& e = engine();
    ClearChildren(e, pinParent.Get());
    ClearChildren(e, gridParent.Get());
    PicturePins picture = LoadPicturePins(imageNumber);
    if (!picture.result.ok()) {
        error_ = picture.result.error;
        if (status) status.Get()->Failed(error_);
        return;
    }
    const eng::Vec2 origin = PictureOrigin(boardCentre, picture.width, picture.height);
    // This object itself moves to the place of pixel (0, 0). The grid, the pins and later
    // drawAllLines all measure from this position, so moving the object in between would shift the
    // lines off their pins.
    transform().SetPosition({origin.x, origin.y, 0});
    const eng::Vec3 at = transform().position();
    MakeGrid(e, gridParent.Get(), at, picture.width, picture.height);
    // The pin objects have to be made before the next line moves the list into `pins_`, which
    // drawAllLines uses to place the lines.
    MakePins(e, Pin, pinParent.Get(), at, picture.result.pins);
    pins_ = std::move(picture.result.pins);
    PinName = static_cast<int>(pins_.size());
}

Level JSONReader::readJSON() {
    LevelFileRead read = ReadLevelFile(DataFolder(), imageNumber);
    // The path is logged before the result is checked, so a failed read that got as far as a path
    // still shows which file was tried.
    if (!read.path.empty()) eng::Log::Info(read.path);
    if (!read.ok()) {
        error_ = read.error;
        if (status) status.Get()->Failed(error_);
        return {};
    }
    return read.level;
}

void JSONReader::drawAllLines() {
    ClearChildren(engine(), linesParent.Get());
    // The last line drawn is among the children just cleared, so the reference to it is dropped
    // too. If placing fails below, it stays empty.
    currLineRenderer = {};
    // Placed on this picture's pins first, so a file made for another picture draws nothing wrong.
    LevelLines placed = LinesOnPins(Level{linesData, lineDirections, lineColors}, pins_);
    if (!placed.ok()) {
        error_ = "The level file of picture " + std::to_string(imageNumber) + " does not fit its pins. " +
                 placed.error;
        if (status) status.Get()->Failed(error_);
        return;
    }
    const eng::Vec3 at = transform().position();
    for (const DrawnLine& drawn : placed.lines) {
        eng::LineRenderer* line = MakeLine(engine(), Line, linesParent.Get());
        if (!line) return;
        // Set on each pass, so after the loop it refers to the last line of the level.
        currLineRenderer = eng::Ref<eng::LineRenderer>(line);
        SetSolidGradient(*line, drawn.tint);
        line->positions.clear();
        // Points are offsets from pixel (0, 0): with this object at (-1, -2), a point (0.5, 0.5)
        // lands at (-0.5, -1.5).
        for (const LinePoint& p : drawn.points) line->positions.push_back({at.x + p.x, at.y + p.y, at.z});
    }
    if (eng::Text* rows = summary.Get()) rows->text = LineSummary(linesData, lineDirections);
    if (status) {
        const size_t n = placed.lines.size();
        status.Get()->Done("Read the level of picture " + std::to_string(imageNumber) + ": " +
                           std::to_string(n) + (n == 1 ? " line." : " lines."));
    }
}

void JSONReader::Inspect(eng::Inspector& in) const {
    in.Field("Pin", Pin);
    in.Field("Line", Line);
    in.Field("pinParent", pinParent);
    in.Field("linesParent", linesParent);
    in.Field("imageNumber", imageNumber);
    in.Field("PinName", PinName);
    in.Field("lineDirections", lineDirections);
    nlohmann::json colours = nlohmann::json::array();
    for (const colour& c : lineColors) colours.push_back(ColourJson(c));
    in.Raw()["lineColors"] = colours;
    in.Field("linesData", linesData);
    in.Field("currLineRenderer", currLineRenderer);
    in.Field("error", error_);
}

}  // namespace pinstool
