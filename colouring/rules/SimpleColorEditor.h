// Turns a drawing into a colouring template: the palette (colours that look alike merged), one
// group per palette colour with a number label on each of its regions, and the label root named
// with the region count. Run in this order: GenerateColorList, TextGenerator, Finalize.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "colouring/rules/ColorComparison.h"
#include "colouring/rules/PictureTemplate.h"

namespace colouring {

class SimpleColorEditor {
public:
    using LogSink = std::function<void(const std::string& message, bool error)>;

    // `data` is the template being built; its drawing must be set, the rest is filled in.
    explicit SimpleColorEditor(PictureTemplate& data, LogSink log = {});

    // Delta E below which two colours count as the same (a double so any distance is exact).
    double colorOffset = 2;
    bool isFirstTime = true;

    void GenerateColorList();
    void TextGenerator();
    void Finalize();

    const std::vector<Rgba32>& colorList() const { return colorList_; }
    int totalColoredLayers() const { return totalColoredLayers_; }
    const std::vector<int>& ColoredLayersIndex() const { return coloredLayersIndex_; }
    const std::vector<std::vector<int>>& coloredLayers() const { return coloredLayers_; }
    bool finalized() const { return finalized_; }

private:
    bool checkLayerColor(const Layer& layer, bool addColours);
    std::vector<int> LayersOfColor(Rgba32 colour, size_t paletteIndex);
    void Log(const std::string& m, bool error) const;

    PictureTemplate& data_;
    LogSink log_;
    ColorComparison compare_;
    std::vector<Rgba32> colorList_;
    int totalColoredLayers_ = 0;
    std::vector<int> coloredLayersIndex_;
    std::vector<std::vector<int>> coloredLayers_;
    std::vector<int> totalAddedLayers_;
    bool paletteDone_ = false;
    bool finalized_ = false;
};

}  // namespace colouring
