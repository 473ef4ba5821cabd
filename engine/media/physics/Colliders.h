// The collider shapes: box, circle, convex polygon paths and edge chains, in local units.
#pragma once
#include <vector>

#include "engine/media/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }  // default 1 x 1
    void SetSize(Vec2 s);
    void Inspect(Inspector& in) const override;

protected:
    bool BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out, std::string& error) const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    // Default 0.5. Scales by the larger of the object's x and y scale.
    float radius() const { return radius_; }
    void SetRadius(float r);
    void Inspect(Inspector& in) const override;

protected:
    bool BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out, std::string& error) const override;

private:
    float radius_ = 0.5f;
};

// One or more closed convex outlines (paths). Each path needs 3 or more distinct, non-collinear
// points; either winding is accepted. Paths with more than 8 corners are split into convex pieces.
// An invalid path is left out with a logged error; the others still collide. Starts with no path.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);  // grows pathCount as needed
    // Replaces every path with one.
    void SetPoints(std::vector<Vec2> points);
    void Inspect(Inspector& in) const override;

protected:
    bool BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out, std::string& error) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
};

// An open chain of two-sided segments with no inside (floors, walls); point queries never hit it.
// Default: one segment from (-0.5, 0) to (0.5, 0).
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    void Inspect(Inspector& in) const override;

protected:
    bool BuildPieces(const Affine2& toBody, std::vector<ShapePiece>& out, std::string& error) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
