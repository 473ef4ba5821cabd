// The symbols come from the screw puzzle's set, in its order, so the first colours read alike in
// both puzzles; a picture with more colours than symbols repeats them from the start.
#include "nutsort/NutColourMark.h"

#include "engine/core/Engine.h"
#include "engine/media/render/SpriteRenderer.h"
#include "frame/GlobalValues.h"
#include "nutsort/SpindarArt.h"
#if NUTSORT_COLOUR_MARKS
#include "screwsort/ColourMarkArt.h"
#endif

namespace nutsort {

void AddNutColourMark(eng::GameObject* screw, int colour) {
#if NUTSORT_COLOUR_MARKS
    if (!screw || colour < 0 || screw->childCount() == 0 || !frame::GlobalValues::isColourMarksOn()) return;
    eng::GameObject* head = screw->GetChild(0);
    if (eng::GameObject* old = head->Find("ColourMark")) {
        old->SetActive(false);
        old->name = "Gone";
        head->engine().Destroy(old);
    }
    // The cross would crowd the symbol; the mark takes its place.
    if (eng::GameObject* slot = head->Find("Slot")) slot->SetActive(false);
    const auto symbol = screwsort::kColourMarks[static_cast<size_t>(colour) % screwsort::kColourMarks.size()];
    auto* sprite = head->GetComponent<eng::SpriteRenderer>();
    const int order = sprite ? sprite->sortingOrder + 1 : 0;
    art::AddSprite(head, "ColourMark", screwsort::scene::MarkShape(symbol, 96), {2.6f, 2.6f}, {0, 0, 0},
                   order);
#else
    (void)screw;
    (void)colour;
#endif
}

void AddNutHoleMark(eng::GameObject* nut, int colour) {
#if NUTSORT_COLOUR_MARKS
    if (!nut || colour < 0 || !frame::GlobalValues::isColourMarksOn()) return;
    eng::GameObject* hole = nut->Find("Hole");
    if (!hole || hole->Find("ColourMark")) return;
    const auto symbol = screwsort::kColourMarks[static_cast<size_t>(colour) % screwsort::kColourMarks.size()];
    auto* sprite = hole->GetComponent<eng::SpriteRenderer>();
    // The hole's own order: drawn after it, as its child.
    art::AddSprite(hole, "ColourMark", screwsort::scene::MarkShape(symbol, 96), {1.9f, 1.9f}, {0, 0, 0},
                   sprite ? sprite->sortingOrder : 0);
#else
    (void)nut;
    (void)colour;
#endif
}

}  // namespace nutsort
