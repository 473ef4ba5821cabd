// The saved-progress model of one picture on the colouring screen: which labels are still shown,
// how many regions each group and the picture have left, which layers are coloured (in order),
// and the stored keys that carry this across launches. The screen's controller drives it and
// draws what it says; everything here is plain data so the rules are tested on their own.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "colouring/rules/PictureTemplate.h"

namespace colouring {

// Reads a stored int (missing keys read as the default).
using IntReader = std::function<int(const std::string& key, int def)>;

struct CountDownResult {
    bool counted = false;          // the label was shown and is now hidden
    bool groupFinished = false;    // its group has no region left
    bool pictureComplete = false;  // no region of the picture is left
};

class PictureProgress {
public:
    // `pictureNumber` keys the stored values; the groups' layer lists and label counts come from
    // the template, `totalLayers` from the label root's name.
    PictureProgress(int pictureNumber, const PictureTemplate& tpl);

    int pictureNumber() const { return number_; }
    int groupCount() const { return static_cast<int>(groups_.size()); }
    const std::vector<int>& layerIndexs(int g) const { return groups_[static_cast<size_t>(g)]; }
    bool labelActive(int g, int k) const { return active_[static_cast<size_t>(g)][static_cast<size_t>(k)]; }
    // The group's name: its regions still uncoloured ("0" = colour finished).
    int remaining(int g) const { return remaining_[static_cast<size_t>(g)]; }
    int totalLayers() const { return totalLayers_; }
    int totalLayersCounter() const { return totalLayersCounter_; }
    const std::vector<int>& ColoredLayers() const { return colored_; }
    bool IsColored(int layer) const;

    // Hides label k of group g and counts the group and the picture down; nothing when hidden.
    CountDownResult CountDown(int g, int k);
    // Adds a layer to ColoredLayers unless it is there already.
    void MarkColored(int layer);

    // Restores the labels from the stored keys (a key equal to 1 hides its label). Calls
    // `onCount` with the group and label after every count-down, so the caller can hide the
    // label and run the completion steps.
    void ReteriveLayersColorInformation(
        const IntReader& read, const std::function<void(int g, int k, const CountDownResult&)>& onCount);

    // One step of the whitening routine for group g: adds the group's size to the counter and
    // returns, per layer of the group, whether it shows coloured (resumed and stored non-zero) or
    // white. Coloured layers join ColoredLayers.
    std::vector<std::pair<int, bool>> WhitenGroup(int g, bool isResume, const IntReader& read);

    // coloured regions / totalLayersCounter (0 before any group was counted).
    float Fraction() const;

    // Every key and value a save writes: the percentage, one 0/1 key per region, the mode.
    struct Saved {
        std::string percentageKey;
        float percentage = 0;
        std::vector<std::pair<std::string, int>> regions;
        std::string modeKey;
        int mode = 0;
    };
    Saved SaveLayersColorInformation(float barFill, int selectedMode) const;

private:
    int number_;
    std::vector<std::vector<int>> groups_;
    std::vector<std::vector<bool>> active_;
    std::vector<int> remaining_;
    std::vector<int> colored_;
    int totalLayers_ = 0;
    int totalLayersCounter_ = 0;
};

// The label root's name parsed as a count; 0 when it is not a number.
int ParseCount(const std::string& name);

}  // namespace colouring
