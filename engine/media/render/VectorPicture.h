// Layered vector pictures: layers of triangle-mesh shapes with per-shape fills (solid colour, or
// a texture through the fill's 2x3 transform tinted by the fill colour), shapes whose grey flag is
// set drawn with a checkerboard highlight. The whole picture goes out in one geometry call: the
// three fill kinds sample one small atlas (a white texel, one tile of the checkerboard, one tile of
// the effect texture), so the layers keep their order without splitting the batch.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/media/render/Drawable.h"
#include "engine/media/render/Renderer.h"
#include "engine/media/render/Texture.h"
#include "engine/media/render/VectorPictureCache.h"

namespace eng {

enum class VectorFillType { Solid, Texture };

// x' = a x + c y + e, y' = b x + d y + f: picture units to texture units (1 = one texture width).
struct VectorMatrix {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // (*this) x o: o applies first.
    VectorMatrix operator*(const VectorMatrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
};

struct VectorFill {
    VectorFillType type = VectorFillType::Solid;
    Rgba8 color;
    VectorMatrix transform;
    bool grey = false;
};

struct VectorShape {
    std::vector<Vec2> vertices;  // picture units, y up
    std::vector<int> indices;
    Rect bounds;
    VectorFill fill;
};

struct VectorLayer {
    std::string name;
    std::vector<VectorShape> shapes;
};

struct VectorAsset {
    std::vector<VectorLayer> layers;
    Rect bounds;  // the outline box, picture units
};

class VectorPictureRenderer : public Drawable {
public:
    // Fill changes show once the asset is handed over again.
    void ReplaceAsset(std::shared_ptr<VectorAsset> asset);
    const std::shared_ptr<VectorAsset>& asset() const { return asset_; }
    std::vector<VectorLayer>& layers() { return asset_->layers; }

    // The material of textured fills: its texture (null: textured fills show their colour).
    void SetOverlayTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& overlayTexture() const { return overlay_; }
    // The highlight pattern (a small repeating tile, e.g. 32 x 32); squares across the picture.
    void SetCheckerTexture(std::shared_ptr<Texture> tile, int repeatsAcross = 14);

    Color color = Color::White();  // multiplies every fill
    // Software renderers draw the picture through a copy of its pixels (VectorPictureCache); false
    // draws the triangles straight onto the screen every frame.
    bool keepCopy = true;

    void Draw(DrawContext& ctx) override;
    void Inspect(Inspector& in) const override;
    int rebuilds() const { return rebuilds_; }
    // How often the software renderer's still copy was drawn (whole or in part); see VectorPictureCache.
    int copyRedraws() const { return cache_.redraws(); }

private:
    void Rebuild();
    // After a rebuild with the same shapes: the copy redraws only the shapes whose vertices changed.
    void MarkChangedShapes(const std::vector<Vec2>& positions, const std::vector<Vertex>& verts,
                           const std::vector<int>& indices,
                           const std::vector<VectorPictureCache::Span>& spans);
    void BuildAtlas();
    std::shared_ptr<VectorAsset> asset_;
    std::shared_ptr<Texture> overlay_, checker_, atlas_;
    int checkerRepeats_ = 14;
    bool atlasDirty_ = true;
    // Cached per asset hand-over: picture-unit positions, colours and atlas coordinates.
    std::vector<Vec2> positions_;
    std::vector<Vertex> verts_;
    std::vector<int> indices_;
    std::vector<VectorPictureCache::Span> spans_;  // one per shape, in drawing order
    VectorPictureCache cache_;
    int rebuilds_ = 0;
};

}  // namespace eng
