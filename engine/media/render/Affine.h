// Affine transforms for drawing: 3D (object to world) and 2D (UI element to canvas).
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

// Rotation-scale matrix (columns) plus translation.
struct Affine3D {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{};
    Vec3 Point(Vec3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vec3 Direction(Vec3 d) const { return cx * d.x + cy * d.y + cz * d.z; }
    Affine3D operator*(const Affine3D& o) const {
        return {Direction(o.cx), Direction(o.cy), Direction(o.cz), Point(o.t)};
    }
    // Inverse of the 3x3 part and translation; identity-like garbage for singular matrices.
    Affine3D Inverse() const {
        Vec3 r0 = Cross(cy, cz), r1 = Cross(cz, cx), r2 = Cross(cx, cy);
        float det = Dot(cx, r0);
        if (std::abs(det) < 1e-12f) return {};
        r0 = r0 / det;
        r1 = r1 / det;
        r2 = r2 / det;
        // Rows r0..r2 form the inverse; store it by columns.
        Affine3D inv{{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}, {}};
        inv.t = -inv.Direction(t);
        return inv;
    }
    static Affine3D TRS(Vec3 pos, const Quat& rot, Vec3 scale) {
        return {rot.Rotate({scale.x, 0, 0}), rot.Rotate({0, scale.y, 0}), rot.Rotate({0, 0, scale.z}), pos};
    }
};

// The object's local-to-world transform, composed once instead of per point.
inline Affine3D WorldMatrix(const Transform& t) {
    Affine3D m = Affine3D::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = Affine3D::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
    Vec2 Point(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const {
        float det = a * d - b * c;
        if (std::abs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine2D TRS(Vec2 pos, float degrees, Vec2 scale) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
    }
    static Affine2D ScaleAbout(Vec2 pivot, float s) {
        return {s, 0, 0, s, pivot.x * (1 - s), pivot.y * (1 - s)};
    }
};

}  // namespace eng
