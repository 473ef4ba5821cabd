/*
 * Turns SVG text into a picture template in two stages. ReadSvg yields flattened contours, which
 * ToVectorDrawing triangulates and maps to centred, y-up picture units; the colour editor then
 * works on the template holding that drawing. The drawing must be in place before the editor's
 * steps run, and a failure in either stage gives nullopt.
 */
#include "Preparation.h"

#include "Tessellate.h"
#include "colouring/rules/SimpleColorEditor.h"

namespace colourprep {

using namespace colouring;

VectorDrawing ToVectorDrawing(const SvgDrawing& svg) {
    VectorDrawing out;
    // The width must not be zero. For a 100 x 50 drawing at the origin k is 0.126, and the corner
    // (0, 0) maps to (-6.3, 3.15).
    const float k = kPictureWidth / svg.width;
    const float cx = svg.x + svg.width / 2, cy = svg.y + svg.height / 2;
    auto map = [&](Point2 p) { return Point2{(p.x - cx) * k, (cy - p.y) * k}; };
    auto addLayer = [&](const std::string& name, const Triangles& tri, Rgba32 colour) {
        if (tri.indices.empty()) return;
        Shape s;
        s.vertices.reserve(tri.vertices.size());
        for (Point2 p : tri.vertices) s.vertices.push_back(map(p));
        s.indices = tri.indices;
        s.bounds = BoundsOf(s.vertices);
        s.fill.color = colour;
        out.layers.push_back({name, {std::move(s)}});
    };
    for (const SvgElement& e : svg.elements) {
        // Fill goes before stroke, so an element's outline follows its area in the layer order.
        if (e.fill) addLayer(e.id, TessellateFill(e.contours, e.fillRule), *e.fill);
        if (e.stroke) addLayer(e.id + "-line", TessellateStroke(e.contours, e.strokeWidth), *e.stroke);
    }
    out.bounds = {-kPictureWidth / 2, -svg.height * k / 2, kPictureWidth, svg.height * k};
    return out;
}

std::optional<PictureTemplate> PrepareSvg(const std::string& svgText, const PrepareOptions& options,
                                          std::string* error) {
    auto svg = ReadSvg(svgText, options.tolerance, error);
    if (!svg) return std::nullopt;
    PictureTemplate t;
    t.drawing = ToVectorDrawing(*svg);
    SimpleColorEditor editor(t, options.log);
    editor.colorOffset = options.colorOffset;
    editor.GenerateColorList();
    editor.TextGenerator();
    editor.Finalize();
    if (!editor.finalized()) {
        if (error) *error = "the drawing could not be prepared (see the log)";
        return std::nullopt;
    }
    return t;
}

}  // namespace colourprep
