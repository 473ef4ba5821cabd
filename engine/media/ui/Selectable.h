// Shared behaviour of pressable widgets: interactable flag, press state, tint and press scale.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Graphic.h"

namespace eng {

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted; default: the graphic on this object
    Color normalColor = Color::White();
    Color pressedColor{0.84f, 0.84f, 0.84f, 1};  // multiplies the graphic's colour while pressed
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.55f};
    float pressedScale = 1;    // visual scale while pressed (about the pivot)
    Vec2 pressedOffset{0, 0};  // canvas units the element moves while pressed

    // Held down with the pointer still over it.
    bool pressed() const { return down_ && inside_ && interactable; }
    float visualScale() const { return pressed() ? pressedScale : 1; }
    Vec2 visualOffset() const { return pressed() ? pressedOffset : Vec2{}; }
    // Pushes the current state's tint to the target graphic (the canvas calls it before drawing).
    void ApplyState();

    bool WantsPointerEvents() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override {
        inside_ = true;
        ApplyState();
    }
    void OnPointerExit(const PointerEvent&) override {
        inside_ = false;
        ApplyState();
    }

protected:
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    Graphic* graphic() const;

private:
    bool down_ = false, inside_ = false;
};

}  // namespace eng
