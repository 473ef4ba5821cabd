// Tappable fasteners: `Binder` (colour and kind) and `Screw` (its sprites, colliders, rod, trail).
// Picking goes through RayCaster, so a screw's own pointer notification does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/physics/Collider2D.h"
#include "engine/media/render/SpriteRenderer.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::scene {

class ScrewTrail;
class Slot;

class Binder : public eng::Component {
public:
    ColorName binderColor = ColorName::Global;
    BinderType binderType = BinderType::General;

    virtual void moveToTarget(eng::Vec3 target);
    virtual void onClickBinder();

    // The engine's pointer-released-over-this-collider notification.
    void OnPointerClick(const eng::PointerEvent&) override { onClickBinder(); }
    bool WantsPointerEvents() const override { return true; }
    void Inspect(eng::Inspector& in) const override;
};

class Screw : public Binder {
public:
    eng::Ref<eng::GameObject> nutParent;                      // the holder it fastens
    eng::Ref<eng::SpriteRenderer> bg;                         // head picture, per colour
    eng::Ref<eng::SpriteRenderer> screwSpriteRenderer;        // the recess that spins in flight
    std::vector<eng::Ref<eng::SpriteRenderer>> otherSprites;  // trims tinted with the colour
    std::vector<eng::Ref<eng::Collider2D>>
        collider2d;  // 0: picking and blocking; 1: last holder of its plate
    eng::Ref<eng::GameObject> rodTrans;
    eng::Ref<ScrewTrail> trailRenderer;
    int screwId = -1;  // creation order in the level (the level format's screw id)

    void onClickBinder() override {}
    void moveToTarget(eng::Vec3) override {}
    void moveUp() {}
    void moveTo() {}
    void moveDown() {}

    // Registers a sprite of this screw drawn `orderOffset` above the screw's base order.
    void AddPart(eng::SpriteRenderer* sr, int orderOffset);
    // Moves every sprite of the screw to a sorting layer, keeping their order within the screw.
    void SetSorting(const std::string& layer, int baseOrder);
    // Arrived: its position relative to its parent (the slot) is zero, by the engine's vector equality.
    bool Landed() const;

    // Flies the screw into `slot` (it becomes the slot's child on the way) in three stages, and
    // calls `landed` once it rests at `target`, a point in the slot's frame (the centre is zero).
    // A new flight replaces one under way.
    // `intoBox` shows the box trim; `turnDegrees` is the last stage's turn about the world z.
    void FlyTo(Slot* slot, eng::Vec3 target, bool intoBox, float turnDegrees, std::function<void()> landed);

    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    eng::Routine Flight(eng::Ref<Slot> slot, eng::Vec3 target, bool intoBox, float turnDegrees,
                        std::function<void()> landed);
    eng::RoutineHandle flight_;
    struct Part {
        eng::Ref<eng::SpriteRenderer> sprite;
        int offset = 0;
    };
    std::vector<Part> parts_;
};

}  // namespace screwsort::scene
