// Outlines of the collider shapes, mapped into body space; the base class validates and builds them.
#include "engine/media/physics/Colliders.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// ---- Box ----

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = s;
    MarkShapeDirty();
}

// Works on the four corners rather than on a centre and size, so a rotated or sheared toBody still
// gives the right outline. A size of (2, 1) yields corners at x = ±1 and y = ±0.5 before mapping.
bool BoxCollider2D::BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out,
                                std::string& error) const {
    // The finite test is needed as well: NaN <= 0 is false and infinity is positive, so both would
    // pass the sign checks alone.
    if (!std::isfinite(size_.x) || !std::isfinite(size_.y) || size_.x <= 0 || size_.y <= 0) {
        error = Str("size (", size_.x, ", ", size_.y, ") must be positive");
        return false;
    }
    float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    ShapePiece p;
    for (Vec2 c : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}})
        p.points.push_back(toBody.Apply(c));
    out.push_back(std::move(p));
    return true;
}

void BoxCollider2D::Inspect(Inspector& in) const {
    Collider2D::Inspect(in);
    in.Field("size", size_);
}

// ---- Circle ----

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    MarkShapeDirty();
}

// A circle cannot become an ellipse, so uneven scale takes the longer axis: radius 0.5 under axes
// of length 2 and 3 becomes 1.5. The error parameter is unused because this method always returns
// true.
bool CircleCollider2D::BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out, std::string&) const {
    ShapePiece p;
    p.kind = ShapePiece::Circle;
    p.center = toBody.Apply({0, 0});
    p.radius = radius_ * toBody.MaxScale();
    out.push_back(std::move(p));
    return true;
}

void CircleCollider2D::Inspect(Inspector& in) const {
    Collider2D::Inspect(in);
    in.Field("radius", radius_);
}

// ---- Polygon ----

void PolygonCollider2D::SetPathCount(int count) {
    // A negative count becomes 0. Growing appends empty paths, shrinking drops the last ones.
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    MarkShapeDirty();
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    // Gives an out-of-range index something to refer to after the call returns.
    static const std::vector<Vec2> kNone;
    return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : kNone;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) return;
    // The gap is filled with empty paths: SetPath(3, ...) on a new collider leaves paths 0 to 2
    // empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    paths_.assign(1, std::move(points));
    MarkShapeDirty();
}

// Succeeds even with no paths or with unusable ones, so that one bad path does not reject the
// rest. The label carries the path's index so an error can name it.
bool PolygonCollider2D::BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out, std::string&) const {
    for (size_t i = 0; i < paths_.size(); ++i) {
        ShapePiece p;
        p.label = Str("path ", i);
        for (Vec2 v : paths_[i]) p.points.push_back(toBody.Apply(v));
        out.push_back(std::move(p));
    }
    return true;
}

void PolygonCollider2D::Inspect(Inspector& in) const {
    Collider2D::Inspect(in);
    in.Field("pathCount", pathCount());
}

// ---- Edge ----

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

bool EdgeCollider2D::BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out,
                                 std::string& error) const {
    if (points_.size() < 2) {
        error = Str("needs at least 2 points, has ", points_.size());
        return false;
    }
    // The chain stays open: 4 points give segments 0 to 2, neighbours share an end point, and
    // nothing joins the last point to the first.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        ShapePiece p;
        p.kind = ShapePiece::Edge;
        p.label = Str("segment ", i);
        p.points = {toBody.Apply(points_[i]), toBody.Apply(points_[i + 1])};
        out.push_back(std::move(p));
    }
    return true;
}

void EdgeCollider2D::Inspect(Inspector& in) const {
    Collider2D::Inspect(in);
    in.Field("points", points_);
}

}  // namespace eng
