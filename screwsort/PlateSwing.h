// Hangs a plate body (a dynamic Box2D body) from the last screw that holds it: before every
// physics step the velocities are corrected so the pin point stays on the screw, as a revolute
// joint would. The pin lets go once that screw's second collider is switched off (it was taken).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace screwsort::scene {

class Screw;

class PlateSwing : public eng::Component {
public:
    eng::Ref<Screw> pivot;
    float damping = 0.6f;  // 1/s of angular velocity lost, so a plate comes to rest in a few swings

    // Pins the body to `screw` where the two meet now.
    void PinTo(Screw* screw);
    bool pinned() const;
    void Inspect(eng::Inspector& in) const override;

protected:
    void FixedUpdate() override;

private:
    bool ComputeMass();
    eng::Vec2 anchor_;   // pin point from the body origin, world units, body unrotated
    eng::Vec2 com_;      // centre of mass from the body origin, world units, body unrotated
    float inertia_ = 0;  // about the centre of mass, kg m^2
    bool massKnown_ = false;
};

// Mass centre and polar moment of uniform-density convex pieces (any winding) of total `mass`.
struct MassProperties {
    eng::Vec2 centre;
    float inertia = 0;  // about the centre
    float area = 0;
};
MassProperties PiecesMass(const std::vector<std::vector<eng::Vec2>>& pieces, float mass);

}  // namespace screwsort::scene
