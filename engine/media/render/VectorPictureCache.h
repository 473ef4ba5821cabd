// The software renderer's copy of a vector picture: its triangles rasterised at the pixels they
// cover into a buffer of their own, then shown as one texel-for-texel copy a frame. While the view
// and the fills stay, the copy is shown again as it is (a large picture's thousands of triangles
// cost a software frame more than everything else on the colouring screen); a changed fill redraws
// only the pixels its shape covers (with every shape over or under them, in order); a moved or
// zoomed picture is drawn whole again, still cheaper than drawn straight onto the screen, as solid
// fills go in as plain colour instead of sampling the atlas's white texel, and large rectangles do
// not go through SDL's stretching blits.
//
// The copy is made by the same span rasteriser the renderer uses, at the same pixel positions, over
// a transparent buffer (colours premultiplied by coverage, which blends layer over layer exactly as
// drawing straight onto the screen does); shown with straight alpha it matches the direct drawing up
// to the rounding of one division. A GPU draws the triangles faster than it could upload a copy, so
// only software renderers keep one.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/media/render/Renderer.h"
#include "engine/media/render/Texture.h"

namespace eng {

class VectorPictureCache {
public:
    // One shape's vertices and indices in the picture's arrays, and its box in picture units.
    struct Span {
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        Rect bounds;
        bool solid = false;  // samples only the atlas's white texel: drawn as plain colour, same pixels
    };
    // Picture units to reference pixels: p -> origin + ex p.x + ey p.y.
    struct Placement {
        Vec2 origin, ex, ey;
        bool operator==(const Placement&) const = default;
    };

    // Everything is drawn again at the next still frame (new geometry, atlas or renderer).
    void Invalidate() {
        valid_ = false;
        changed_.clear();
    }
    // Shape `span`'s fill changed: its pixels are drawn again. A list longer than a whole redraw is
    // worth (or one kept while the copy is not shown) becomes a whole redraw.
    void MarkChanged(int span) {
        if (!valid_) return;
        if (changed_.size() >= kMaxChanged)
            Invalidate();
        else
            changed_.push_back(span);
    }

    // Draws the picture from the copy, first making it (the picture is new, moved or zoomed) or
    // mending it (fills changed). `project` gives the reference-pixel positions of every vertex.
    template <class Project>
    void Draw(Renderer& r, const Placement& at, const std::vector<Span>& spans,
              const std::vector<int>& indices, const Texture& atlas, Project&& project) {
        Place(r, at);
        if (!valid_ || !changed_.empty()) Redraw(spans, indices, atlas, project());
        Show(r);
    }

    int redraws() const { return redraws_; }  // rasterisations of the copy (whole or part)

private:
    static constexpr size_t kMaxChanged = 4096;
    struct Mapping {  // reference pixels to output pixels, and the output's size
        float sx = 1, sy = 1, vx = 0, vy = 0;
        int width = 0, height = 0;
        bool operator==(const Mapping&) const = default;
    };
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
    };
    void Place(const Renderer& r, const Placement& at);  // a new placement or output: all drawn again
    PixelBox BoxOf(const Rect& pictureBox) const;
    void Redraw(const std::vector<Span>& spans, const std::vector<int>& indices, const Texture& atlas,
                const Vertex* projected);
    void Show(Renderer& r);

    Placement placement_;
    Mapping mapping_;
    bool valid_ = false;  // the copy shows every shape at placement_ and mapping_
    std::vector<int> changed_;
    PixelBox area_;                  // output pixels the copy covers
    std::vector<uint32_t> premul_;   // ARGB, colours premultiplied, area_ row by row
    std::shared_ptr<Texture> copy_;  // straight RGBA of premul_
    int redraws_ = 0;
};

}  // namespace eng
