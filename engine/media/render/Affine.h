// Affine transforms for drawing: 3D (object to world) and 2D (UI element to canvas).
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

// Rotation-scale matrix (columns) plus translation.
struct Affine3 {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{};
    Vec3 Point(Vec3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vec3 Direction(Vec3 d) const { return cx * d.x + cy * d.y + cz * d.z; }
    Affine3 operator*(const Affine3& o) const {
        return {Direction(o.cx), Direction(o.cy), Direction(o.cz), Point(o.t)};
    }
    static Affine3 TRS(Vec3 pos, const Quat& rot, Vec3 scale) {
        return {rot.Rotate({scale.x, 0, 0}), rot.Rotate({0, scale.y, 0}), rot.Rotate({0, 0, scale.z}), pos};
    }
};

// The object's local-to-world transform, composed once instead of per point.
inline Affine3 WorldMatrix(const Transform& t) {
    Affine3 m = Affine3::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = Affine3::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
    Vec2 Point(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static Affine2 TRS(Vec2 pos, float degrees, Vec2 scale) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
    }
    static Affine2 ScaleAbout(Vec2 pivot, float s) {
        return {s, 0, 0, s, pivot.x * (1 - s), pivot.y * (1 - s)};
    }
};

}  // namespace eng
