// A scrolling list of ages: "--Select--", one entry per age, then "{0}+" for the oldest; it jumps
// to the stored age and highlights the entry at the top of the column while the player scrolls.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace frame {

class AgeScrollerController : public eng::Component {
public:
    int _minAge = 14, _maxAge = 18;
    eng::Ref<eng::RectTransform> _container;  // the scrolling column
    // Builds one entry (a label) under the column; the default makes a plain label.
    std::function<eng::GameObject*(eng::Engine&, eng::GameObject* parent, const std::string& text)>
        _ageTextPrefab;
    eng::Color _unhighlightColor = eng::Color::Hex(0x8a84b0);
    eng::Color _highlightColor = eng::Color::Hex(0x2a1a6e);
    int _currentChild = 0;

    static constexpr float kEntrySpacing = 125;  // canvas units between entries
    static constexpr float kFirstOffset = 62.5f;

    // The scroll view moved: `p` its normalized position (0 at the bottom, 1 at the top).
    void UpdateSelectedAge(eng::Vec2 p);
    void Inspect(eng::Inspector& in) const override;

    // The entry the jump highlights for a stored age (age - 13, 0 for age 0), within the list.
    static int EntryForAge(int age, int entries);
    // The entry under a scroll position of a column `height` units tall.
    static int EntryAtScroll(float py, float height, int entries);

protected:
    void Start() override;

private:
    void Highlight(int entry);
};

}  // namespace frame
