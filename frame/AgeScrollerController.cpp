// The jump tweens the column's anchored y over 0.5 s to 62.5 - 125 x entry.
#include "frame/AgeScrollerController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Text.h"
#include "frame/GlobalValues.h"
#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

// Fills a column with age labels, jumps to the stored age and keeps one label highlighted while
// the player scrolls. Start builds the entries, gets the index from EntryForAge and starts the
// tween; later UpdateSelectedAge turns each scroll position into an index through EntryAtScroll.
// Both indexes are clamped to the list. With the default six entries, age 16 gives 3, and age 30
// gives 17, held at 5.
int AgeScrollerController::EntryForAge(int age, int entries) {
    // The list assumes entry 1 shows age 14; ages below the list (the gate stores 10) show its top.
    const int entry = age == 0 ? 0 : age - 13;
    return std::clamp(entry, 0, std::max(0, entries - 1));
}

// Position 1 is the top, so y is the distance scrolled down from it. For a height of 750 and py =
// 0.5, y is 375 and (375 - 62.5) / 125 = 2.5, cut to entry 2.
int AgeScrollerController::EntryAtScroll(float py, float height, int entries) {
    const float y = (1 - py) * height;
    const int entry = y < kFirstOffset ? 0 : static_cast<int>((y - kFirstOffset) / kEntrySpacing);
    return std::clamp(entry, 0, std::max(0, entries - 1));
}

void AgeScrollerController::Start() {
    if (!_container) return;
    GameObject* column = &_container->gameObject();
    // Used only when no builder was supplied. A custom builder must also put its entry under the
    // column, since counting and highlighting go through the column's children.
    if (!_ageTextPrefab)
        _ageTextPrefab = [](Engine& e, GameObject* parent, const std::string& text) {
            GameObject* go = &ui::Rect(e, "Age", parent, ui::kTop, {0, 0}, {400, 110})->gameObject();
            TextDef look;
            look.fontSize = 64;
            look.wrap = false;
            ui::Label(go, text, look);
            return go;
        };
    std::vector<std::string> texts{"--Select--"};
    // The oldest age is left out here and added with a plus sign: 14 to 18 gives 14, 15, 16, 17
    // and "18+", six entries with the heading.
    for (int a = _minAge; a < _maxAge; ++a) texts.push_back(std::to_string(a));
    texts.push_back(std::to_string(_maxAge) + "+");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        GameObject* entry = _ageTextPrefab(engine(), column, texts[i]);
        if (auto* rt = entry->GetComponent<RectTransform>()) {
            rt->SetAnchor(ui::kTop);
            rt->SetAnchoredPosition({0, -kFirstOffset - kEntrySpacing * static_cast<float>(i)});
        }
        if (auto* t = entry->GetComponentInChildren<Text>()) t->color = _unhighlightColor;
    }
    // Child i is taken to be entry i, so any other object in the column would shift the highlight.
    const int entries = static_cast<int>(column->childCount());
    _currentChild = EntryForAge(GlobalValues::CurrentAge(), entries);
    Highlight(_currentChild);
    Tweens::AnchorPosY(_container.Get(), kFirstOffset - kEntrySpacing * static_cast<float>(_currentChild),
                       0.5f)
        .SetUnscaled();
}

void AgeScrollerController::Highlight(int entry) {
    if (!_container) return;
    GameObject* column = &_container->gameObject();
    for (std::size_t i = 0; i < column->childCount(); ++i)
        if (auto* t = column->GetChild(i)->GetComponentInChildren<Text>())
            t->color = static_cast<int>(i) == entry ? _highlightColor : _unhighlightColor;
}

void AgeScrollerController::UpdateSelectedAge(Vec2 p) {
    if (!_container) return;
    const int entries = static_cast<int>(_container->gameObject().childCount());
    const int entry = EntryAtScroll(p.y, _container->sizeDelta().y, entries);
    // Scroll events within the same entry stop here, which saves recolouring every label.
    if (entry == _currentChild) return;
    _currentChild = entry;
    Highlight(entry);
}

void AgeScrollerController::Inspect(Inspector& in) const {
    in.Field("_currentChild", _currentChild);
    in.Field("_minAge", _minAge);
    in.Field("_maxAge", _maxAge);
}

}  // namespace frame
