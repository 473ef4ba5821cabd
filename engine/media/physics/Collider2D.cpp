// Collider base: finds the body a collider belongs to and keeps its Box2D shapes in step with it.
#include "engine/media/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/physics/ConvexPath.h"
#include "engine/media/physics/PhysicsInternal.h"
#include "engine/media/physics/Rigidbody2D.h"

namespace eng {
namespace {
// Turns a collider into Box2D fixtures and rebuilds them when they no longer fit. Sync does the
// work: it finds the nearest Rigidbody2D and uses its body, or makes a static body of its own,
// then works out where the shape lies in that body and calls Rebuild if the body, the placement or
// the shape has changed. Rebuild asks BuildPieces for the outline and creates the fixtures. The
// geometry queries call SyncTransforms on the physics system before they read the fixtures.
// fixtures_, builtOn_ and rigidbody_ describe the last build, and DestroyShapes clears them
// together.
uint64_t g_nextSerial = 0;

// Shapes are rebuilt when their placement in the body drifts further than this (metres / scale).
constexpr float kAffineTolerance = 1e-5f;
// Fan pieces thinner than this (m^2) are dropped; Box2D cannot take near-zero areas.
constexpr float kMinPieceArea = 1e-6f;

// Compares origins in metres and axes as scale factors, each component with the same tolerance, so
// rounding noise from going through world space does not cause a rebuild at each Sync.
bool Near(const Affine2& a, const Affine2& b) {
    auto close = [](Vec2 u, Vec2 v) {
        return std::abs(u.x - v.x) <= kAffineTolerance && std::abs(u.y - v.y) <= kAffineTolerance;
    };
    return close(a.origin, b.origin) && close(a.ax, b.ax) && close(a.ay, b.ay);
}

Vec2 RotateBy(Vec2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

// Box2D does not wake sleeping neighbours when a body is moved with SetTransform, so without this
// a sleeping box would hang in the air after its floor had gone.
void WakeContacts(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}
}  // namespace

Collider2D::Collider2D() : serial_(++g_nextSerial) {}
Collider2D::~Collider2D() { ReleaseAll(); }

// Only registers the collider and marks its shape dirty; the fixtures appear at the next Sync,
// which does nothing while system_ is null.
void Collider2D::OnEnable() {
    system_ = &PhysicsSystem::Install(engine());
    system_->Register(this);
    shapeDirty_ = true;
}

void Collider2D::OnDisable() { ReleaseAll(); }
void Collider2D::OnDestroy() { ReleaseAll(); }

// Runs on disable, on destroy and from the destructor; the null system_ turns repeat calls into
// no-ops. Fixtures go before the body, because destroying a Box2D body frees its fixtures and
// would leave DestroyShapes with dead pointers.
void Collider2D::ReleaseAll() {
    if (!system_) return;
    DestroyShapes();
    if (ownBody_) system_->impl().world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
    system_->Unregister(this);
    system_ = nullptr;
}

void Collider2D::DestroyShapes() {
    if (builtOn_)
        for (b2Fixture* f : fixtures_) builtOn_->DestroyFixture(f);
    // Tested before the list is cleared: a body that loses fixtures needs its mass worked out
    // again, one that had none from this collider does not.
    if (rigidbody_ && !fixtures_.empty()) rigidbody_->massDirty_ = true;
    fixtures_.clear();
    builtOn_ = nullptr;
    rigidbody_ = nullptr;
}

void Collider2D::SetOffset(Vec2 o) {
    if (!Finite(o)) {
        LogOnce("offset must be finite");
        return;
    }
    offset_ = o;
    shapeDirty_ = true;
}

void Collider2D::SetTrigger(bool on) {
    isTrigger_ = on;
    for (b2Fixture* f : fixtures_) f->SetSensor(on);
}

void Collider2D::SetFriction(float f) {
    if (!std::isfinite(f) || f < 0) return;
    friction_ = f;
    for (b2Fixture* fx : fixtures_) fx->SetFriction(f);
}

void Collider2D::SetBounciness(float b) {
    if (!std::isfinite(b) || b < 0) return;
    bounciness_ = b;
    for (b2Fixture* fx : fixtures_) fx->SetRestitution(b);
}

// Starts at the collider's own object and climbs, so the nearest body wins. A Rigidbody2D whose
// system_ is null is passed over, and the search goes on towards the root.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (auto& comp : g->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->system_) return rb;
    return nullptr;
}

int Collider2D::CurrentLayer() const {
    int layer = gameObject().layer;
    if (layer >= 0 && layer < kLayerCount) return layer;
    const_cast<Collider2D*>(this)->LogOnce(Str("layer ", layer, " is outside 0-31; treated as 0"));
    return 0;
}

void Collider2D::LogOnce(const std::string& error) {
    // Remembers just the latest message, which stops one lasting problem from being logged at
    // every Sync; a different message in between lets it be logged again.
    if (error == lastError_) return;
    lastError_ = error;
    Log::Error(Str(TypeName(), " on \"", gameObject().Path(), "\": ", error));
}

Affine2 Collider2D::ComputeAffine(const Rigidbody2D* rb) const {
    if (!rb || &rb->gameObject() == &gameObject()) {
        // Position and rotation are left out, since the body carries them. Offset (1, 2) with
        // scale (2, 3) gives origin (2, 6) and axes (2, 0) and (0, 3).
        Vec3 s = transform().lossyScale();
        return {{offset_.x * s.x, offset_.y * s.y}, {s.x, 0}, {0, s.y}};
    }
    // A child of the body's object: go through world space into the body's frame.
    const Transform& t = transform();
    Vec2 o = t.TransformPoint(Vec3(offset_)).xy();
    // Subtracting o leaves the axis alone, with the rotation, scale and skew of the objects above
    // it included.
    Vec2 ex = t.TransformPoint(Vec3(offset_ + Vec2{1, 0})).xy() - o;
    Vec2 ey = t.TransformPoint(Vec3(offset_ + Vec2{0, 1})).xy() - o;
    Vec2 bp = rb->transform().position().xy();
    // The negative angle undoes the body's rotation. With the body at (10, 0) turned by 90
    // degrees, the world point (10, 2) becomes (0, 2) and then (2, 0).
    float ba = -rb->transform().angle() * kDeg2Rad, c = std::cos(ba), s = std::sin(ba);
    return {RotateBy(o - bp, c, s), RotateBy(ex, c, s), RotateBy(ey, c, s)};
}

void Collider2D::Sync() {
    if (!system_) return;
    b2World& world = system_->impl().world;
    Vec3 wp = transform().position();
    float wa = transform().angle();
    if (!Finite(wp.xy()) || !std::isfinite(wa)) {
        LogOnce("its transform is not finite; the collider stays where it was");
        return;
    }
    Rigidbody2D* rb = attachedRigidbody();
    b2Body* target = nullptr;
    if (rb) {
        if (ownBody_) {
            DestroyShapes();
            world.DestroyBody(ownBody_);
            ownBody_ = nullptr;
        }
        target = rb->body_;
        if (!target) {  // the body waits for a finite pose of its own
            // This also clears builtOn_, so the shapes are rebuilt at the first Sync that finds
            // the body in place.
            DestroyShapes();
            return;
        }
    } else {
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(wp.xy());
            def.angle = wa * kDeg2Rad;
            ownBody_ = world.CreateBody(&def);
        } else if (!(wp.xy() == ownPos_) || wa != ownAngle_) {
            // An unchanged pose skips this, so a collider at rest does not keep its neighbours
            // awake.
            ownBody_->SetTransform(ToB2(wp.xy()), wa * kDeg2Rad);
            WakeContacts(ownBody_);
        }
        ownPos_ = wp.xy();
        ownAngle_ = wa;
        target = ownBody_;
    }
    Affine2 affine = ComputeAffine(rb);
    int layer = CurrentLayer();
    if (target != builtOn_ || shapeDirty_ || !Near(affine, builtAffine_)) {
        DestroyShapes();
        rigidbody_ = rb;
        builtLayer_ = layer;
        Rebuild(target, affine);
    } else if (layer != builtLayer_) {
        builtLayer_ = layer;
        // The geometry still fits, so the fixtures stay and Box2D is only asked to judge their
        // contacts again.
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
}

void Collider2D::Rebuild(b2Body* target, const Affine2& toBody) {
    builtOn_ = target;
    builtAffine_ = toBody;
    // Marked as built before anything can fail, so a bad shape is not retried at every Sync until
    // something changes.
    shapeDirty_ = false;

    std::vector<ShapePiece> pieces;
    std::string problems;
    if (!BuildPieces(toBody, pieces, problems) && problems.empty()) problems = "nothing to build";
    auto problem = [&](const ShapePiece& p, const std::string& what) {
        if (!problems.empty()) problems += "; ";
        problems += p.label.empty() ? what : p.label + ": " + what;
    };

    b2FixtureDef def;
    def.density = 1;  // the body's mass is set afterwards; density only spreads it by area
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    // Links each fixture back to this collider by address, which is why the fixtures must not
    // outlive it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture copies the shape, so callers may pass one from their own stack.
        fixtures_.push_back(target->CreateFixture(&def));
    };

    for (const ShapePiece& p : pieces) {
        switch (p.kind) {
            case ShapePiece::Polygon: {
                ConvexPathResult clean = CleanConvexPath(p.points, kWeldDistance);
                if (!clean.ok()) {
                    // Only this piece is given up and the loop goes on, so a collider can end up
                    // partly built with the reason logged.
                    problem(p, clean.error);
                    break;
                }
                for (auto& piece : SplitConvexFan(clean.points, b2_maxPolygonVertices)) {
                    // SignedArea2 is twice the area: 1.5e-6 means 0.75e-6, which is below the
                    // limit and dropped. A piece with negative area is dropped as well.
                    if (SignedArea2(piece) * 0.5f < kMinPieceArea) continue;
                    b2Vec2 v[b2_maxPolygonVertices];
                    for (size_t i = 0; i < piece.size(); ++i) v[i] = ToB2(piece[i]);
                    b2PolygonShape shape;
                    shape.Set(v, static_cast<int32>(piece.size()));
                    add(shape);
                }
                break;
            }
            case ShapePiece::Circle: {
                if (!Finite(p.center) || !std::isfinite(p.radius) || p.radius <= 0) {
                    problem(p, "the radius must be a positive finite number");
                    break;
                }
                b2CircleShape shape;
                shape.m_p = ToB2(p.center);
                shape.m_radius = p.radius;
                add(shape);
                break;
            }
            case ShapePiece::Edge: {
                if (p.points.size() != 2 || !Finite(p.points[0]) || !Finite(p.points[1])) {
                    problem(p, "an edge needs two finite points");
                    break;
                }
                if ((p.points[1] - p.points[0]).Length() <= kWeldDistance) {
                    problem(p, "the segment is too short");
                    break;
                }
                b2EdgeShape shape;
                shape.SetTwoSided(ToB2(p.points[0]), ToB2(p.points[1]));
                add(shape);
                break;
            }
        }
    }
    if (problems.empty()) {
        // Forgetting the old message lets the same problem be logged if it comes back after a good
        // build.
        lastError_.clear();
    } else {
        LogOnce(problems);
    }
    if (rigidbody_) rigidbody_->massDirty_ = true;
}

Bounds2D Collider2D::bounds() const {
    if (system_) system_->SyncTransforms();
    bool any = false;
    Vec2 lo, hi;
    for (b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        // Polygons and edges carry a thin collision skin; the outline itself is what callers mean.
        float skin = shape->GetType() == b2Shape::e_circle ? 0.0f : shape->m_radius;
        for (int i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            Vec2 a = FromB2(box.lowerBound) + Vec2{skin, skin}, b = FromB2(box.upperBound) - Vec2{skin, skin};
            if (!any) {
                lo = a;
                hi = b;
                any = true;
            } else {
                lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
                hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
            }
        }
    }
    if (!any) return {transform().position().xy(), {0, 0}};
    // Centre and half size: corners (1, 2) and (5, 4) give (3, 3) and (2, 1).
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Box2D's edge shapes contain no points, so a collider made of edges alone never reports an
// overlap.
bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!system_ || !Finite(p)) return false;
    system_->SyncTransforms();
    for (b2Fixture* f : fixtures_)
        if (f->GetBody()->IsEnabled() && f->TestPoint(ToB2(p))) return true;
    return false;
}

int Collider2D::shapeCount() const {
    if (system_) system_->SyncTransforms();
    return static_cast<int>(fixtures_.size());
}

// Reads the built fixtures and not the source outline, so a polygon that Rebuild had to split
// comes back as several pieces.
std::vector<ShapePiece> Collider2D::worldShapes() const {
    if (system_) system_->SyncTransforms();
    std::vector<ShapePiece> out;
    for (b2Fixture* f : fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* shape = f->GetShape();
        ShapePiece piece;
        switch (shape->GetType()) {
            case b2Shape::e_circle: {
                auto* c = static_cast<const b2CircleShape*>(shape);
                piece.kind = ShapePiece::Circle;
                piece.center = FromB2(b2Mul(xf, c->m_p));
                piece.radius = c->m_radius;
                break;
            }
            case b2Shape::e_polygon: {
                auto* poly = static_cast<const b2PolygonShape*>(shape);
                for (int i = 0; i < poly->m_count; ++i)
                    piece.points.push_back(FromB2(b2Mul(xf, poly->m_vertices[i])));
                break;
            }
            case b2Shape::e_edge: {
                auto* edge = static_cast<const b2EdgeShape*>(shape);
                piece.kind = ShapePiece::Edge;
                piece.points = {FromB2(b2Mul(xf, edge->m_vertex1)), FromB2(b2Mul(xf, edge->m_vertex2))};
                break;
            }
            default:
                continue;  // chains are not built by our colliders
        }
        out.push_back(std::move(piece));
    }
    return out;
}

void Collider2D::Inspect(Inspector& in) const {
    in.Field("offset", offset_);
    in.Field("isTrigger", isTrigger_);
    in.Field("friction", friction_);
    in.Field("bounciness", bounciness_);
    in.Field("shapeCount", static_cast<int>(fixtures_.size()));
    // Where touches and queries find it: the built shapes in world units.
    nlohmann::json shapes = nlohmann::json::array();
    for (const ShapePiece& p : worldShapes()) {
        if (p.kind == ShapePiece::Circle) {
            shapes.push_back({{"kind", "circle"}, {"center", ToJson(p.center)}, {"radius", p.radius}});
            continue;
        }
        nlohmann::json points = nlohmann::json::array();
        for (Vec2 v : p.points) points.push_back(ToJson(v));
        shapes.push_back({{"kind", p.kind == ShapePiece::Edge ? "edge" : "polygon"}, {"points", points}});
    }
    in.Raw()["worldShapes"] = std::move(shapes);
}

}  // namespace eng
