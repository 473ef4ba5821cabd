// A fading trail behind a moving object: points it passed in the last `time` seconds.
#pragma once
#include <deque>

#include "engine/media/render/Drawable.h"
#include "engine/media/render/Gradient.h"

namespace eng {

class TrailRenderer : public Drawable {
public:
    float time = 0.5f;        // seconds a point stays
    float startWidth = 0.2f;  // world units at the object
    float endWidth = 0;       // at the oldest point
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    Gradient colorGradient;           // when set, replaces start/end colour (0: newest)
    float minVertexDistance = 0.05f;  // world units between recorded points
    bool emitting = true;             // false: no new points, the trail runs out
    int numCapVertices = 2;

    void Clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }

    void Draw(DrawContext& ctx) override;
    bool GetTweenColor(Color& c) const override {
        c = startColor;
        return true;
    }
    void SetTweenColor(const Color& c) override { startColor = c; }
    bool GetTweenAlpha(float& a) const override {
        a = startColor.a;
        return true;
    }
    void SetTweenAlpha(float a) override { startColor.a = a; }
    void Inspect(Inspector& in) const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::deque<Point> points_;  // oldest first
};

}  // namespace eng
