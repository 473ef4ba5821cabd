// The palette test, the grouping and the labels. A layer exactly colorOffset from its nearest
// colour passes the palette test (at most colorOffset) but not the grouping test (below
// colorOffset); it is given to its nearest palette colour so that every colouring layer gets a
// label and every picture can be finished.
#include "colouring/rules/SimpleColorEditor.h"

#include <algorithm>
#include <limits>

#include "colouring/rules/ColourMath.h"

namespace colouring {

// Keeps a reference to the template, not a copy, so the template must outlive the editor.
SimpleColorEditor::SimpleColorEditor(PictureTemplate& data, LogSink log)
    : data_(data), log_(std::move(log)) {}

void SimpleColorEditor::Log(const std::string& m, bool error) const {
    if (log_) log_(m, error);
}

namespace {
// The first shape's fill stands for the whole layer; colours of further shapes are not looked at.
Rgba32 LayerColour(const Layer& l) { return l.shapes.empty() ? Rgba32::White() : l.shapes[0].fill.color; }
}  // namespace

// Tells whether a layer is a colouring layer, and with addColours also grows the palette. The
// answer does not depend on addColours or on the palette, so both passes in GenerateColorList
// accept the same layers.
bool SimpleColorEditor::checkLayerColor(const Layer& layer, bool addColours) {
    if (layer.shapes.empty()) return false;
    const Rgba32 c = LayerColour(layer);
    // Start value for the minimum: with an empty palette it stays 1000, far above the default
    // offset, so the first accepted colour is added.
    double d = 1000;
    for (const Rgba32& p : colorList_) d = std::min(d, compare_.CompareTo(c, p));
    if (compare_.CompareTo(Rgba32::Black(), c) < colorOffset) return false;  // outline
    if (compare_.CompareTo(Rgba32::White(), c) < colorOffset) return false;  // background
    if (std::find(colorList_.begin(), colorList_.end(), c) != colorList_.end() || d <= colorOffset)
        return true;
    // The palette depends on layer order. If two colours are 1.5 apart with offset 2, the one met
    // first becomes the palette entry and the other joins it.
    if (addColours) colorList_.push_back(c);
    return true;
}

void SimpleColorEditor::GenerateColorList() {
    const auto& layers = data_.drawing.layers;
    if (layers.empty()) {
        Log("The drawing has no layers: it is empty, or it was imported without one layer per region", true);
        return;
    }
    colorList_.clear();
    coloredLayersIndex_.clear();
    totalColoredLayers_ = 0;
    for (const Layer& l : layers)
        if (checkLayerColor(l, true)) ++totalColoredLayers_;
    // Layer indices are collected in drawing order; LayersOfColor later searches only these.
    for (size_t i = 0; i < layers.size(); ++i)
        if (checkLayerColor(layers[i], false)) coloredLayersIndex_.push_back(static_cast<int>(i));
    data_.colors = colorList_;
    coloredLayers_.clear();
    paletteDone_ = true;
    Log("Color list generated: " + std::to_string(colorList_.size()) + " colours, " +
            std::to_string(totalColoredLayers_) + " colouring layers",
        false);
}

// Claims the layers for one palette colour and records them in totalAddedLayers_, so no layer
// lands in two groups. Because TextGenerator asks in palette order, a layer below the offset from
// two colours goes to the earlier one, even if the later one is nearer.
std::vector<int> SimpleColorEditor::LayersOfColor(Rgba32 colour, size_t paletteIndex) {
    std::vector<int> out;
    const auto& layers = data_.drawing.layers;
    for (int idx : coloredLayersIndex_) {
        if (std::find(totalAddedLayers_.begin(), totalAddedLayers_.end(), idx) != totalAddedLayers_.end())
            continue;
        const Rgba32 c = LayerColour(layers[size_t(idx)]);
        bool take = compare_.CompareTo(c, colour) < colorOffset;
        if (!take) {
            // Exactly at the offset from its nearest colour: belongs to that nearest colour.
            double best = std::numeric_limits<double>::max();
            size_t nearest = 0;
            for (size_t p = 0; p < colorList_.size(); ++p) {
                const double d = compare_.CompareTo(c, colorList_[p]);
                // The strict comparison keeps the lowest palette index on a tie, so exactly one
                // index can claim the layer here. With offset 2 and a nearest distance of exactly
                // 2 to colour 3, the calls for colours 0 to 2 pass it over and call 3 takes it.
                if (d < best) best = d, nearest = p;
            }
            take = nearest == paletteIndex && best <= colorOffset;
        }
        if (!take) continue;
        out.push_back(idx);
        totalAddedLayers_.push_back(idx);
    }
    return out;
}

void SimpleColorEditor::TextGenerator() {
    // Later calls do nothing until isFirstTime is set back to true, which keeps existing groups
    // from being rebuilt.
    if (!isFirstTime) return;
    if (!paletteDone_) {
        Log("Kindly Generate Color List Before Doing This", true);
        return;
    }
    isFirstTime = false;
    data_.groups.clear();
    totalAddedLayers_.clear();
    coloredLayers_.clear();
    const auto& layers = data_.drawing.layers;
    for (size_t j = 0; j < colorList_.size(); ++j) {
        ColorGroup g;
        g.name = std::to_string(j);
        g.info.color = colorList_[j];
        g.info.layerIndexs = LayersOfColor(colorList_[j], j);
        coloredLayers_.push_back(g.info.layerIndexs);
        for (size_t k = 0; k < g.info.layerIndexs.size(); ++k) {
            // Taking shapes[0] is valid because checkLayerColor refused layers without shapes.
            const Bounds b = layers[size_t(g.info.layerIndexs[k])].shapes[0].bounds;
            LabelInfo l;
            l.name = std::to_string(k);
            l.text = std::to_string(j);
            l.x = b.x + b.width / 2;
            l.y = b.y + b.height / 2;
            // The shorter side sets the size: a 40 x 25 box gives scale 2.5.
            l.scale = std::min(b.width, b.height) / 10.0f;
            g.labels.push_back(l);
        }
        data_.groups.push_back(std::move(g));
    }
    Log("Texts generated for " + std::to_string(colorList_.size()) + " colours", false);
}

void SimpleColorEditor::Finalize() {
    if (isFirstTime) {
        Log("Kindly Generate Text List Before Doing This", true);
        return;
    }
    size_t total = 0;
    for (ColorGroup& g : data_.groups) {
        total += g.labels.size();
        // TextGenerator leaves z at 0, so one Finalize makes it LabelDepth of the scale.
        for (LabelInfo& l : g.labels) l.z += LabelDepth(l.scale);
    }
    // PictureProgress parses this name as its count of regions left, so it must equal the number
    // of labels.
    data_.textParentName = std::to_string(total);
    finalized_ = true;
    Log("Finalized with " + std::to_string(total) + " labels", false);
}

}  // namespace colouring
