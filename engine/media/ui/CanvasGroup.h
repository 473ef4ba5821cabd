// Opacity and input flags for a UI subtree, multiplied down through nested groups.
#pragma once
#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    float alpha = 1;             // multiplies the opacity of everything below
    bool interactable = true;    // false: elements below still block touches but take no events
    bool blocksRaycasts = true;  // false: touches pass through everything below
    bool ignoreParentGroups = false;

    bool GetTweenAlpha(float& a) const override {
        a = alpha;
        return true;
    }
    void SetTweenAlpha(float a) override { alpha = a; }
    void Inspect(Inspector& in) const override {
        in.Field("alpha", alpha);
        in.Field("interactable", interactable);
        in.Field("blocksRaycasts", blocksRaycasts);
        in.Field("ignoreParentGroups", ignoreParentGroups);
    }
};

// Clips the drawing (and touches) of everything below to this object's rectangle.
class RectMask2D : public Component {
public:
    void Inspect(Inspector&) const override {}
};

}  // namespace eng
