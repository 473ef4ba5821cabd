/*
 * Tracks labels and coloured layers for one picture, with storage reached through a reader
 * callback on load and a returned list of keys on save. The constructor copies what it needs from
 * the template. Restoring runs through CountDown, the same path as a fresh count, so label flags,
 * group counts, the picture count and the coloured list move together.
 */
#include "colouring/rules/PictureProgress.h"

#include <algorithm>
#include <charconv>

#include "colouring/rules/ColouringKeys.h"

namespace colouring {

// Leading digits are enough: "12a" gives 12. An empty name or a number too large for int gives 0.
int ParseCount(const std::string& name) {
    int v = 0;
    auto r = std::from_chars(name.data(), name.data() + name.size(), v);
    return r.ec == std::errc() ? v : 0;
}

PictureProgress::PictureProgress(int pictureNumber, const PictureTemplate& tpl) : number_(pictureNumber) {
    for (const ColorGroup& g : tpl.groups) {
        groups_.push_back(g.info.layerIndexs);
        // A group holds one label per layer index; a template with fewer labels keeps the shorter
        // count so every label index stays valid.
        const size_t n = std::min(g.info.layerIndexs.size(), g.labels.size());
        groups_.back().resize(n);
        active_.emplace_back(n, true);
        remaining_.push_back(static_cast<int>(n));
    }
    // This count comes from the name, not from the sizes of the groups, and it alone decides
    // pictureComplete.
    totalLayers_ = ParseCount(tpl.textParentName);
}

bool PictureProgress::IsColored(int layer) const {
    return std::find(colored_.begin(), colored_.end(), layer) != colored_.end();
}

void PictureProgress::MarkColored(int layer) {
    if (!IsColored(layer)) colored_.push_back(layer);
}

CountDownResult PictureProgress::CountDown(int g, int k) {
    CountDownResult r;
    if (g < 0 || g >= groupCount() || k < 0 || k >= static_cast<int>(active_[size_t(g)].size())) return r;
    // vector<bool> hands out a proxy instead of a bool reference; auto&& binds it so that the
    // assignment below reaches the stored flag.
    auto&& flag = active_[size_t(g)][size_t(k)];
    if (!flag) return r;
    flag = false;
    r.counted = true;
    --remaining_[size_t(g)];
    --totalLayers_;
    MarkColored(groups_[size_t(g)][size_t(k)]);
    r.groupFinished = remaining_[size_t(g)] == 0;
    r.pictureComplete = totalLayers_ == 0;
    return r;
}

void PictureProgress::ReteriveLayersColorInformation(
    const IntReader& read, const std::function<void(int, int, const CountDownResult&)>& onCount) {
    for (int g = 0; g < groupCount(); ++g)
        for (int k = 0; k < static_cast<int>(groups_[size_t(g)].size()); ++k) {
            const int r = groups_[size_t(g)][size_t(k)];
            // Needs exactly 1, whereas WhitenGroup accepts any non-zero value.
            if (read(RegionKey(number_, g, r), 0) != 1) continue;
            CountDownResult res = CountDown(g, k);
            // An already hidden label is not counted again, so repeating the restore makes no
            // second callback for it.
            if (res.counted && onCount) onCount(g, k, res);
        }
}

std::vector<std::pair<int, bool>> PictureProgress::WhitenGroup(int g, bool isResume, const IntReader& read) {
    std::vector<std::pair<int, bool>> out;
    if (g < 0 || g >= groupCount()) return out;
    // The counter grows on every call, so call this once per group; a second call for a group
    // would lower Fraction.
    totalLayersCounter_ += static_cast<int>(groups_[size_t(g)].size());
    for (int r : groups_[size_t(g)]) {
        const bool coloured = isResume && read(RegionKey(number_, g, r), 0) != 0;
        if (coloured) MarkColored(r);
        out.emplace_back(r, coloured);
    }
    return out;
}

float PictureProgress::Fraction() const {
    // With 5 coloured layers and 20 counted regions the result is 0.25.
    if (totalLayersCounter_ <= 0) return 0;
    return static_cast<float>(colored_.size()) / static_cast<float>(totalLayersCounter_);
}

PictureProgress::Saved PictureProgress::SaveLayersColorInformation(float barFill, int selectedMode) const {
    Saved s;
    s.percentageKey = PercentageKey(number_);
    // The percentage comes from the caller's bar, not from Fraction: 0.25 is stored as 25, and a
    // negative fill as 0.
    s.percentage = barFill > 0 ? barFill * 100.0f : 0.0f;
    for (int g = 0; g < groupCount(); ++g)
        for (int r : groups_[size_t(g)])
            s.regions.emplace_back(RegionKey(number_, g, r), IsColored(r) ? 1 : 0);
    s.modeKey = SelectedModeKey(number_);
    s.mode = selectedMode;
    return s;
}

}  // namespace colouring
