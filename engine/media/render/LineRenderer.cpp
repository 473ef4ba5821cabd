// Line drawing: world points projected, widths in world units turned into pixels.
#include "engine/media/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/media/render/Affine.h"
#include "engine/media/render/Renderer.h"
#include "engine/media/render/Strip.h"

namespace eng {

// Turns a polyline into a strip of screen triangles. `Draw` brings the points into world space and
// gives each a width and colour by its share of the line's length; `DrawWorldStrip` then projects
// them and submits the result as one batch. It reads its three arrays at the same index, so
// `widths` and `colors` need an entry for each world point.
void DrawWorldStrip(DrawContext& ctx, const std::vector<Vec3>& world, const std::vector<float>& widths,
                    const std::vector<Color>& colors, bool loop, int capVertices) {
    // Kept per thread so that later calls reuse the capacity; without the clearing below, `pts`
    // would still hold the previous line's points.
    static thread_local std::vector<StripPoint> pts;
    static thread_local std::vector<Vertex> verts;
    static thread_local std::vector<int> idx;
    pts.clear();
    verts.clear();
    idx.clear();
    const CameraView& v = ctx.view;
    for (size_t i = 0; i < world.size(); ++i) {
        Vec3 s = v.Project(world[i]);
        // The point is dropped rather than cut at the near plane, so its neighbours become
        // adjacent in `pts`.
        if (!v.orthographic && s.z < v.nearClip) continue;  // behind the camera
        // In perspective a scale of 600 at depth 3 gives 200 pixels per unit, so a width of 0.1
        // becomes 20 pixels. The lower bound keeps a tiny depth from blowing up the division.
        float pxPerUnit = v.orthographic ? v.scale : v.scale / std::max(s.z, 1e-3f);
        pts.push_back({{s.x, s.y}, widths[i] * pxPerUnit, colors[i]});
    }
    BuildStrip(pts, loop, capVertices, verts, idx);
    ctx.renderer.Draw(nullptr, verts.data(), verts.size(), idx.data(), idx.size());
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0) return;
    // Writing index 4 of a two-point line makes it five points long, with default points at 2 and
    // 3.
    if (size_t(index) >= positions.size()) positions.resize(size_t(index) + 1);
    positions[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && size_t(index) < positions.size() ? positions[size_t(index)] : Vec3{};
}

Color LineRenderer::ColorAt(float t) const {
    return colorGradient.empty() ? Lerp(startColor, endColor, t) : colorGradient.Evaluate(t);
}

float LineRenderer::WidthAt(float t) const {
    return Lerp(startWidth, endWidth, t) * widthCurve.Evaluate(t, 1) * widthMultiplier;
}

Vec3 LineRenderer::cullPosition() const {
    if (positions.empty()) return transform().position();
    return useWorldSpace ? positions.front() : transform().TransformPoint(positions.front());
}

void LineRenderer::Draw(DrawContext& ctx) {
    if (positions.size() < 2) return;
    std::vector<Vec3> world = positions;
    if (!useWorldSpace) {
        Affine3D m = WorldMatrix(transform());
        for (Vec3& p : world) p = m.Point(p);
    }
    // Colour and width follow the distance along the line, not the point index.
    std::vector<float> along(world.size(), 0);
    for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + (world[i] - world[i - 1]).Length();
    // Segments of length 1 and 3 give fractions 0, 0.25 and 1. When all points coincide, dividing
    // by 1 leaves every fraction at 0 instead of 0/0. A loop's closing segment is not counted.
    float total = along.back() > 0 ? along.back() : 1;
    std::vector<float> widths(world.size());
    std::vector<Color> colors(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        float t = along[i] / total;
        widths[i] = WidthAt(t);
        colors[i] = ColorAt(t);
    }
    DrawWorldStrip(ctx, world, widths, colors, loop, numCapVertices);
}

void LineRenderer::Inspect(Inspector& in) const {
    in.Field("positionCount", positionCount());
    in.Field("startWidth", startWidth);
    in.Field("endWidth", endWidth);
    in.Field("startColor", startColor);
    in.Field("endColor", endColor);
    in.Field("sortingLayerName", sortingLayerName);
    in.Field("sortingOrder", sortingOrder);
}

}  // namespace eng
