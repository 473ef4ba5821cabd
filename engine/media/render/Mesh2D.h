// Triangle meshes in the plane with per-vertex colour and texture coordinates (vector pictures),
// drawn in one batch, with an optional one-pixel fringe that anti-aliases their outer edges.
#pragma once
#include <memory>
#include <vector>

#include "engine/media/render/Drawable.h"
#include "engine/media/render/Texture.h"

namespace eng {

struct Mesh2D {
    std::vector<Vec2> vertices;  // local units, y up
    std::vector<Color> colors;   // per vertex; empty: white
    std::vector<Vec2> uvs;       // per vertex, 0..1 with v up (0 at the bottom); empty: none
    std::vector<int> indices;    // triangles
    // Call after changing the arrays so cached edge data is rebuilt.
    void MarkChanged() { ++version; }
    int version = 0;
};

class Mesh2DRenderer : public Drawable {
public:
    std::shared_ptr<Mesh2D> mesh;
    std::shared_ptr<Texture> texture;  // optional; multiplied by the vertex colours
    Color color = Color::White();
    bool antialias = true;  // fade the outline over a pixel

    void Draw(DrawContext& ctx) override;
    bool GetTweenColor(Color& c) const override {
        c = color;
        return true;
    }
    void SetTweenColor(const Color& c) override { color = c; }
    bool GetTweenAlpha(float& a) const override {
        a = color.a;
        return true;
    }
    void SetTweenAlpha(float a) override { color.a = a; }
    void Inspect(Inspector& in) const override;

private:
    struct Edge {
        int a, b, opposite;  // the edge's ends and the triangle's third corner
    };
    void RebuildEdges();
    std::vector<Edge> outline_;
    const Mesh2D* edgesFor_ = nullptr;
    int edgesVersion_ = -1;
};

}  // namespace eng
