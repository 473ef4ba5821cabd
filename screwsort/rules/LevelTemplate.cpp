// Flattened views of a template for the board and the validator.
#include "screwsort/rules/LevelTemplate.h"

namespace screwsort {

// Each entry points into `t`, so `t` must outlive the result and its layers and plates must not be
// moved or resized meanwhile. The index is the size before the push, so it runs on across layers.
std::vector<PlatePlacement> FlattenPlates(const LevelTemplate& t) {
    std::vector<PlatePlacement> out;
    for (const LayerDef& layer : t.layers)
        for (const PlateDef& plate : layer.plates)
            out.push_back({static_cast<int>(out.size()), layer.layer, &plate});
    return out;
}

std::vector<ScrewPlacement> FlattenScrews(const LevelTemplate& t) {
    std::vector<ScrewPlacement> out;
    int plateIndex = 0;
    for (const LayerDef& layer : t.layers) {
        for (const PlateDef& plate : layer.plates) {
            for (const ScrewDef& s : plate.screws) {
                ScrewPlacement p;
                p.id = static_cast<int>(out.size());
                p.plateIndex = plateIndex;
                p.layer = layer.layer;
                // A screw whose hole index is out of range is still listed, with its position left
                // at the default, so later ids do not shift.
                if (s.hole >= 0 && s.hole < static_cast<int>(plate.holes.size()))
                    p.position = plate.holes[static_cast<std::size_t>(s.hole)];
                p.binderColor = s.binderColor;
                p.binderType = s.binderType;
                out.push_back(p);
            }
            // Counts plates without screws too, which keeps plateIndex equal to the index
            // FlattenPlates gives the same plate.
            ++plateIndex;
        }
    }
    return out;
}

// Compares levelData field by field to leave out `sum` and `eachColor`, which are only scratch.
// The screw radius must match exactly, with no tolerance.
bool SameContent(const LevelTemplate& a, const LevelTemplate& b) {
    return a.name == b.name && a.screwRadius == b.screwRadius && a.layers == b.layers &&
           a.levelData.boxData == b.levelData.boxData &&
           a.levelData.slotsCountOfWaitingBar == b.levelData.slotsCountOfWaitingBar &&
           a.levelData.isLayerAnim == b.levelData.isLayerAnim &&
           a.levelData.totalSlots == b.levelData.totalSlots;
}

}  // namespace screwsort
