// Trail recording (in LateUpdate, on game time) and drawing.
#include "engine/media/render/TrailRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/LineRenderer.h"

namespace eng {

// Records where the object has been and draws that path as a strip that changes with age.
// LateUpdate appends to the back of points_ and expires from the front, so the queue stays ordered
// oldest to newest; Draw walks it backwards and derives width and colour from each point's age.
// Enabling starts with an empty trail.
void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    double now = engine().time().time;
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    // Checked after expiry, so an existing trail still runs out once emitting stops.
    if (!emitting) return;
    Vec3 here = transform().position();
    if (points_.empty() || (here - points_.back().position).Length() >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Draw(DrawContext& ctx) {
    if (points_.empty()) return;
    double now = engine().time().time;
    std::vector<Vec3> world;
    std::vector<float> widths;
    std::vector<Color> colors;
    auto add = [&](Vec3 p, double t) {
        // With time = 2, a point 0.5 old has age 0.25. A time of 0 or less counts as fully aged
        // and avoids the division.
        float age = time > 0 ? float(std::clamp((now - t) / time, 0.0, 1.0)) : 1;
        world.push_back(p);
        widths.push_back(Lerp(startWidth, endWidth, age));
        colors.push_back(colorGradient.empty() ? Lerp(startColor, endColor, age)
                                               : colorGradient.Evaluate(age));
    };
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->time);
    // The head follows the object between recorded points.
    if (emitting) {
        Vec3 here = transform().position();
        // A head on top of the newest point would add a segment without length.
        if ((here - world.front()).Length() > 1e-4f) {
            world.insert(world.begin(), here);
            widths.insert(widths.begin(), startWidth);
            colors.insert(colors.begin(), colorGradient.empty() ? startColor : colorGradient.Evaluate(0));
        }
    }
    if (world.size() < 2) return;
    DrawWorldStrip(ctx, world, widths, colors, false, numCapVertices);
}

void TrailRenderer::Inspect(Inspector& in) const {
    in.Field("time", time);
    in.Field("startWidth", startWidth);
    in.Field("startColor", startColor);
    in.Field("emitting", emitting);
    in.Field("positionCount", positionCount());
}

}  // namespace eng
