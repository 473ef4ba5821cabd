// Base of the 2D colliders: placement (offset), trigger flag, surface, and the Box2D shapes built
// from the subclass's outline in the frame of the body it moves with.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsSystem;
class Rigidbody2D;

// World-space axis-aligned box.
struct Bounds2D {
    Vec2 center;
    Vec2 extents;  // half the size
    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    Vec2 size() const { return extents * 2.0f; }
    bool Contains(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
};

// Maps a collider's local coordinates into its body's frame: origin + ax * x + ay * y.
struct Affine2 {
    Vec2 origin;
    Vec2 ax{1, 0};
    Vec2 ay{0, 1};
    Vec2 Apply(Vec2 p) const { return origin + ax * p.x + ay * p.y; }
    float MaxScale() const { return std::max(ax.Length(), ay.Length()); }
};

// One piece of outline in body space, before it becomes a Box2D shape.
struct ShapePiece {
    enum Kind { Polygon, Circle, Edge } kind = Polygon;
    std::vector<Vec2> points;  // polygon outline (any winding) or the two ends of an edge
    Vec2 center;               // circle
    float radius = 0;          // circle, metres
    std::string label;         // names the piece in error messages ("path 2")
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);
    // Triggers report overlaps (OnTriggerEnter2D) but push nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);
    float friction() const { return friction_; }  // 0..1, default 0.4
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }  // 0 (dead) .. 1 (elastic), default 0
    void SetBounciness(float b);

    // The enabled Rigidbody2D on this object or its nearest ancestor, or null (a static collider).
    Rigidbody2D* attachedRigidbody() const;
    // World box around the built shapes; a zero box at the object's position when there are none.
    Bounds2D bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // Box2D shapes built for the current outline: 0 while disabled or when the outline was rejected.
    int shapeCount() const;
    // The built shapes in world coordinates (polygon corners, circle centre and radius, edge ends).
    std::vector<ShapePiece> worldShapes() const;
    // Order of creation, for stable query results.
    uint64_t creationIndex() const { return serial_; }

    void Inspect(Inspector& in) const override;

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The outline in body space. False with `error` when there is nothing valid to build.
    virtual bool BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out,
                             std::string& error) const = 0;
    // Subclasses call this when their outline changes.
    void MarkShapeDirty() { shapeDirty_ = true; }

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;
    void Sync();  // before steps and queries: find the body, rebuild shapes if anything moved
    void Rebuild(b2Body* target, const Affine2& toBody);
    void DestroyShapes();
    void ReleaseAll();
    void LogOnce(const std::string& error);
    Affine2 ComputeAffine(const Rigidbody2D* rb) const;
    int CurrentLayer() const;

    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    uint64_t serial_;

    PhysicsSystem* system_ = nullptr;   // set while registered (enabled)
    Rigidbody2D* rigidbody_ = nullptr;  // body the shapes live on, when not static
    b2Body* ownBody_ = nullptr;         // static body of a collider without a rigidbody
    Vec2 ownPos_;
    float ownAngle_ = 0;
    b2Body* builtOn_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    Affine2 builtAffine_;
    int builtLayer_ = 0;
    bool shapeDirty_ = true;
    std::string lastError_;
};

}  // namespace eng
