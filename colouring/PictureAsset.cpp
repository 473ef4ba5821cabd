/*
 * Finds a picture's template by number, parses it and converts its drawing for the renderer.
 * Loading and parsing failures are logged here and reach the caller as nullopt. The conversion is
 * a separate step on a template that loaded.
 */
#include "colouring/PictureAsset.h"

#include "colouring/rules/TemplateFormat.h"
#include "engine/core/Log.h"
#include "engine/media/resources/Resources.h"

namespace colouring {

// Picture 7 gives "Prefabs/7.json".
std::string TemplatePath(int n) { return "Prefabs/" + std::to_string(n) + ".json"; }

std::optional<PictureTemplate> LoadPictureTemplate(int n) {
    auto text = eng::Resources::LoadText(TemplatePath(n));
    if (!text) {
        eng::Log::Error("colouring: no template " + TemplatePath(n));
        return std::nullopt;
    }
    std::string error;
    auto t = ReadTemplate(*text, &error);
    if (!t) eng::Log::Error("colouring: template " + TemplatePath(n) + " is damaged: " + error);
    return t;
}

std::shared_ptr<eng::VectorAsset> ToVectorAsset(const VectorDrawing& d) {
    auto a = std::make_shared<eng::VectorAsset>();
    a->bounds = {d.bounds.x, d.bounds.y, d.bounds.width, d.bounds.height};
    a->layers.reserve(d.layers.size());
    // Layers keep their order and empty ones are kept too, because the groups' layerIndexs are
    // used as positions in this list when regions are painted.
    for (const Layer& l : d.layers) {
        eng::VectorLayer out;
        out.name = l.name;
        for (const Shape& s : l.shapes) {
            eng::VectorShape vs;
            vs.vertices.reserve(s.vertices.size());
            for (Point2 p : s.vertices) vs.vertices.push_back({p.x, p.y});
            vs.indices = s.indices;
            vs.bounds = {s.bounds.x, s.bounds.y, s.bounds.width, s.bounds.height};
            vs.fill.color = ToRgba8(s.fill.color);
            out.shapes.push_back(std::move(vs));
        }
        a->layers.push_back(std::move(out));
    }
    return a;
}

}  // namespace colouring
