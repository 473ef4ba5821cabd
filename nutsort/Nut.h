// One board cell: its own sprite, a tap collider, and the screw it holds as child 0. Detects
// taps (press and release within about 11 pixels, not through the UI) and plays the screw's
// lift, lower and bring-home animations on unscaled time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/SpriteRenderer.h"

namespace nutsort {

class Spindar;

class Nut : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> nut;  // the nut's own sprite
    // The parts of the screw this nut was made with (they move with the screw, not the nut).
    eng::Ref<eng::SpriteRenderer> screwBase, plusImg, cylinder;
    int maxLayers = 0;
    int posX = 0, posY = 0;  // `pos`: the picture pixel
    eng::Vec2 mouseDownPos;
    eng::Ref<Spindar> GMref;
    int index = -1;  // this nut in the board's scan order

    void setInitialValues(int layerNut, int layerMax, eng::Color colour, int colorIndex);
    // The screw this nut holds now (child 0), or null.
    eng::GameObject* screw() const;
    void moveScrewUp();
    void moveScrewDown();
    void bringScrewHome();
    // The threaded hole only draws while no screw covers it.
    void ShowHole(bool on);
    bool lifted() const { return lifted_; }
    bool animating() const;

    bool WantsPointerEvents() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    bool lifted_ = false;
    bool pressed_ = false;
};

}  // namespace nutsort
