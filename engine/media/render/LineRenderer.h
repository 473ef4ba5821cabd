// A polyline in the world: points, width from start to end, a colour gradient along it.
#pragma once
#include <vector>

#include "engine/media/render/Drawable.h"
#include "engine/media/render/Gradient.h"

namespace eng {

class LineRenderer : public Drawable {
public:
    std::vector<Vec3> positions;  // world points, or local ones when useWorldSpace is false
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Curve widthCurve;  // multiplies the width along the line (empty: 1)
    float widthMultiplier = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Gradient colorGradient;  // when set, replaces start/end colour
    int numCapVertices = 0;  // 0: square ends; more: rounder caps

    int positionCount() const { return int(positions.size()); }
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

    // Colour and width at a fraction 0..1 of the line's length.
    Color ColorAt(float t) const;
    float WidthAt(float t) const;

    void Draw(DrawContext& ctx) override;
    Vec3 cullPosition() const override;

    bool GetTweenColor(Color& c) const override {
        c = startColor;
        return true;
    }
    void SetTweenColor(const Color& c) override { startColor = endColor = c; }
    bool GetTweenAlpha(float& a) const override {
        a = startColor.a;
        return true;
    }
    void SetTweenAlpha(float a) override { startColor.a = endColor.a = a; }
    void Inspect(Inspector& in) const override;
};

// Draws world points as a strip through `view` (shared by lines and trails).
void DrawWorldStrip(DrawContext& ctx, const std::vector<Vec3>& world, const std::vector<float>& widths,
                    const std::vector<Color>& colors, bool loop, int capVertices);

}  // namespace eng
