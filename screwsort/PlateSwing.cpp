// The pin of a swinging plate.
#include "screwsort/PlateSwing.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/physics/Physics2D.h"
#include "engine/media/physics/Rigidbody2D.h"
#include "screwsort/Screw.h"

namespace screwsort::scene {

namespace {
// Keeps a plate hanging from one screw by correcting its velocities before each physics step.
// PinTo stores where the screw sits on the unrotated plate. FixedUpdate turns that point by the
// body's present angle, solves for the impulse that holds it on the screw and writes the new
// velocities back. Mass centre and inertia come from the collider's outline, worked out on the
// first step that needs them and then kept.
eng::Vec2 Rotate(eng::Vec2 v, float degrees) {
    const float r = degrees * eng::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float Cross(eng::Vec2 a, eng::Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(eng::Vec2 a, eng::Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

// Sums signed triangles between the origin and each edge, so the origin may lie anywhere, then
// moves the inertia from the origin to the centre. A unit square with one corner at the origin and
// mass 1 gives area 1, centre (0.5, 0.5) and inertia 2/3 - 1/2 = 1/6.
MassProperties PiecesMass(const std::vector<std::vector<eng::Vec2>>& pieces, float mass) {
    MassProperties m;
    eng::Vec2 first{};
    float secondMoment = 0;  // about the origin, per unit density
    for (const auto& poly : pieces) {
        float area = 0, moment = 0;
        eng::Vec2 centroid{};
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const eng::Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            const float cr = Cross(a, b);
            area += cr * 0.5f;
            centroid += (a + b) * (cr / 6.0f);
            moment += cr * (Dot(a, a) + Dot(a, b) + Dot(b, b)) / 12.0f;
        }
        // Clockwise pieces give negative sums; their magnitudes are the same.
        const float sign = area < 0 ? -1.0f : 1.0f;
        m.area += area * sign;
        first += centroid * sign;
        secondMoment += moment * sign;
    }
    // Nothing to divide by; the zero area returned makes ComputeMass fail, and the next step tries
    // again.
    if (m.area <= 0) return m;
    m.centre = first / m.area;
    const float density = mass / m.area;
    m.inertia = density * secondMoment - mass * Dot(m.centre, m.centre);
    return m;
}

bool PlateSwing::ComputeMass() {
    auto* rb = gameObject().GetComponent<eng::Rigidbody2D>();
    auto* poly = gameObject().GetComponent<eng::PolygonCollider2D>();
    if (!rb || !poly) return false;
    const eng::Vec3 s = transform().lossyScale();
    std::vector<std::vector<eng::Vec2>> pieces;
    for (int i = 0; i < poly->pathCount(); ++i) {
        std::vector<eng::Vec2> p;
        for (eng::Vec2 v : poly->GetPath(i)) p.push_back({v.x * s.x, v.y * s.y});
        pieces.push_back(std::move(p));
    }
    const MassProperties m = PiecesMass(pieces, rb->mass());
    if (m.area <= 0 || m.inertia <= 0) return false;
    com_ = m.centre;
    inertia_ = m.inertia;
    // The stored values are not worked out again after this, so a later change of mass, scale or
    // outline does not reach them.
    massKnown_ = true;
    return true;
}

void PlateSwing::PinTo(Screw* screw) {
    pivot = screw;
    if (!screw) return;
    const eng::Vec2 p = screw->transform().position().xy();
    const eng::Vec2 origin = transform().position().xy();
    // Undoes the plate's turn: with the plate at the origin turned by 90 degrees and the screw at
    // (0, 2), the anchor is (2, 0), which FixedUpdate turns back to (0, 2).
    anchor_ = Rotate(p - origin, -transform().angle());
}

bool PlateSwing::pinned() const {
    const Screw* s = pivot.Get();
    return s && s->collider2d.size() > 1 && s->collider2d[1] && s->collider2d[1]->enabled();
}

void PlateSwing::FixedUpdate() {
    if (!pinned()) return;
    auto* rb = gameObject().GetComponent<eng::Rigidbody2D>();
    if (!rb || rb->bodyType() != eng::RigidbodyType2D::Dynamic || !rb->simulated()) return;
    if (!massKnown_ && !ComputeMass()) return;
    const float dt = eng::Time::fixedDeltaTime();
    const float m = rb->mass(), inertia = inertia_;
    const float angle = rb->rotation();
    const eng::Vec2 origin = rb->position();
    const eng::Vec2 pin = origin + Rotate(anchor_, angle);
    const eng::Vec2 centre = origin + Rotate(com_, angle);
    const eng::Vec2 r = pin - centre;
    eng::Vec2 v = rb->velocity();
    // Damped first, so the pin solve below keeps the pin exact.
    float w = rb->angularVelocity() * eng::kDeg2Rad * std::exp(-damping * dt);
    const eng::Vec2 vPin{v.x - w * r.y, v.y + w * r.x};
    // Gravity is added inside the coming step; take it out here so the pin ends the step still.
    const eng::Vec2 g = eng::Physics2D::gravity() * rb->gravityScale();
    // Besides holding still, the pin closes 30% of its drift per step: at dt 0.02 an error of 0.1
    // asks for 1.5 units/s, which covers 0.03.
    const eng::Vec2 target = (pivot->transform().position().xy() - pin) * (0.3f / dt) - g * dt;
    const eng::Vec2 dv = target - vPin;
    // The symmetric matrix that turns an impulse at the pin into the pin's change of velocity; its
    // inverse gives the impulse. With the pin on the mass centre it is 1/m on the diagonal, and
    // the impulse is just m * dv.
    const float k11 = 1 / m + r.y * r.y / inertia, k12 = -r.x * r.y / inertia,
                k22 = 1 / m + r.x * r.x / inertia;
    const float det = k11 * k22 - k12 * k12;
    if (std::abs(det) < 1e-12f) return;
    const eng::Vec2 impulse{(k22 * dv.x - k12 * dv.y) / det, (k11 * dv.y - k12 * dv.x) / det};
    v += impulse / m;
    w += Cross(r, impulse) / inertia;
    rb->SetVelocity(v);
    rb->SetAngularVelocity(w * eng::kRad2Deg);
}

void PlateSwing::Inspect(eng::Inspector& in) const {
    in.Field("pivot", pivot.Get() ? pivot->screwId : -1);
    in.Field("pinned", pinned());
}

}  // namespace screwsort::scene
