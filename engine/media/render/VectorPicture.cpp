// Atlas layout (one row): [white 4 x 4][checker tile][effect tile], each tile once with a border
// of one wrapped texel, so bilinear filtering reads across a tile's edge as across a repeat. SDL2's
// geometry calls do not repeat textures: triangles with a repeating fill are cut along the tiles'
// grid (GridCut) and each piece samples the one tile at its place inside its cell.
#include "engine/media/render/VectorPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/media/render/Affine.h"
#include "engine/media/render/GridCut.h"

namespace eng {

namespace {
constexpr int kWhite = 4;
constexpr int kMaxTile = 128;         // effect tile edge in the atlas, pixels
constexpr int kCheckerCell = 3;       // atlas pixels per checker pattern pixel (keeps squares crisp)
constexpr int kMaxCheckerTile = 512;  // larger patterns scale down to this
constexpr int kBorder = 1;            // wrapped texels around each tile

struct AtlasLayout {
    int checkerX = kWhite, checkerTile = 0;  // a square tile inside a border
    int effectX = 0, effectTile = 0;
    int width = kWhite, height = kWhite;
};

int WithBorder(int tile) { return tile > 0 ? tile + 2 * kBorder : 0; }

AtlasLayout Layout(const Texture* checker, const Texture* overlay) {
    AtlasLayout l;
    if (checker && checker->width() > 0 && checker->height() > 0)
        l.checkerTile = std::min(checker->width() * kCheckerCell, kMaxCheckerTile);
    l.effectX = l.checkerX + WithBorder(l.checkerTile);
    if (overlay && overlay->width() > 0 && overlay->height() > 0)
        l.effectTile = std::min({kMaxTile, overlay->width(), overlay->height()});
    l.width = l.effectX + WithBorder(l.effectTile);
    l.height = std::max({kWhite, WithBorder(l.checkerTile), WithBorder(l.effectTile)});
    return l;
}

int Wrap(int i, int n) { return ((i % n) + n) % n; }

std::vector<uint8_t> AtlasPixels(const AtlasLayout& l, const Texture* checker, const Texture* overlay) {
    std::vector<uint8_t> px(size_t(l.width) * size_t(l.height) * 4, 0);
    auto put = [&](int x, int y, const uint8_t* rgba) {
        std::copy(rgba, rgba + 4, &px[(size_t(y) * size_t(l.width) + size_t(x)) * 4]);
    };
    const uint8_t white[4] = {255, 255, 255, 255};
    for (int y = 0; y < kWhite; ++y)
        for (int x = 0; x < kWhite; ++x) put(x, y, white);
    // Tile texel (x, y), border included, from the source texture stretched over `tile` texels.
    auto tile = [&](const Texture* src, int originX, int size) {
        const auto& from = src->pixels();
        const int sw = src->width(), sh = src->height();
        for (int y = -kBorder; y < size + kBorder; ++y)
            for (int x = -kBorder; x < size + kBorder; ++x) {
                const int sx = Wrap(x, size) * sw / size, sy = Wrap(y, size) * sh / size;
                put(originX + kBorder + x, kBorder + y, &from[(size_t(sy) * size_t(sw) + size_t(sx)) * 4]);
            }
    };
    if (checker && l.checkerTile > 0) tile(checker, l.checkerX, l.checkerTile);
    if (overlay && l.effectTile > 0) tile(overlay, l.effectX, l.effectTile);
    return px;
}
}  // namespace

void VectorPictureRenderer::ReplaceAsset(std::shared_ptr<VectorAsset> asset) {
    asset_ = std::move(asset);
    Rebuild();
}

void VectorPictureRenderer::SetOverlayTexture(std::shared_ptr<Texture> texture) {
    overlay_ = std::move(texture);
    atlasDirty_ = true;
    if (asset_) Rebuild();
}

void VectorPictureRenderer::SetCheckerTexture(std::shared_ptr<Texture> tile, int repeatsAcross) {
    checker_ = std::move(tile);
    checkerRepeats_ = std::max(1, repeatsAcross);
    atlasDirty_ = true;
    if (asset_) Rebuild();
}

void VectorPictureRenderer::BuildAtlas() {
    const AtlasLayout l = Layout(checker_.get(), overlay_.get());
    // Made again from its tiles when read: a GPU renderer then holds the only copy.
    auto restore = [l, checker = checker_, overlay = overlay_] {
        return AtlasPixels(l, checker.get(), overlay.get());
    };
    if (atlas_ && atlas_->width() == l.width && atlas_->height() == l.height) {
        atlas_->ReplacePixels(restore(), restore);
    } else {
        atlas_ = Texture::FromRGBA(l.width, l.height, restore());
        atlas_->SetPixelSource(restore);
        atlas_->name = "VectorPictureAtlas";
    }
    atlas_->filterMode = FilterMode::Bilinear;
    atlasDirty_ = false;
}

namespace {
// Appends shape `s`'s triangles with a repeating fill: `cellOf` gives a vertex's grid coordinates
// (one cell per repeat) and `uvIn` the atlas coordinates of a point of a cell's tile (0..1 across
// it). Triangles inside one cell share their vertices; the others are cut into pieces, one a cell.
template <class CellOf, class UvIn>
void AppendTiled(const VectorShape& s, Rgba8 color, CellOf&& cellOf, UvIn&& uvIn,
                 std::vector<Vec2>& positions, std::vector<Vertex>& verts, std::vector<int>& indices) {
    const size_t n = s.vertices.size();
    std::vector<Vec2> cells(n);
    for (size_t i = 0; i < n; ++i) cells[i] = cellOf(s.vertices[i]);
    auto add = [&](Vec2 position, Vec2 cell, int cx, int cy) {
        const Vec2 in{std::clamp(cell.x - float(cx), 0.0f, 1.0f), std::clamp(cell.y - float(cy), 0.0f, 1.0f)};
        positions.push_back(position);
        verts.push_back({{0, 0}, color, uvIn(in)});
        return int(verts.size()) - 1;
    };
    // A vertex shared by triangles in the same cell is written once: most vertices lie in one cell,
    // the few on a grid line get one copy per cell.
    struct Written {
        int cx = 0, cy = 0, index = -1;
    };
    std::vector<Written> first(n);
    std::map<std::tuple<int, int, int>, int> others;
    auto sharedVertex = [&](int i, int cx, int cy) {
        Written& w = first[size_t(i)];
        if (w.index < 0) w = {cx, cy, add(s.vertices[size_t(i)], cells[size_t(i)], cx, cy)};
        if (w.cx == cx && w.cy == cy) return w.index;
        auto [it, fresh] = others.try_emplace({i, cx, cy}, 0);
        if (fresh) it->second = add(s.vertices[size_t(i)], cells[size_t(i)], cx, cy);
        return it->second;
    };
    for (size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        const int i0 = s.indices[t], i1 = s.indices[t + 1], i2 = s.indices[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || size_t(i0) >= n || size_t(i1) >= n || size_t(i2) >= n) continue;
        const Vec2 a = cells[size_t(i0)], b = cells[size_t(i1)], c = cells[size_t(i2)];
        const int cx = int(std::floor(std::min({a.x, b.x, c.x})));
        const int cy = int(std::floor(std::min({a.y, b.y, c.y})));
        if (std::max({a.x, b.x, c.x}) <= float(cx + 1) && std::max({a.y, b.y, c.y}) <= float(cy + 1)) {
            indices.push_back(sharedVertex(i0, cx, cy));
            indices.push_back(sharedVertex(i1, cx, cy));
            indices.push_back(sharedVertex(i2, cx, cy));
            continue;
        }
        for (const GridPiece& piece : CutAlongGrid({s.vertices[size_t(i0)], a}, {s.vertices[size_t(i1)], b},
                                                   {s.vertices[size_t(i2)], c})) {
            const int first = int(verts.size());
            for (const GridPoint& p : piece.points) add(p.position, p.cell, piece.cellX, piece.cellY);
            for (int k = 1; k + 1 < int(piece.points.size()); ++k) {
                indices.push_back(first);
                indices.push_back(first + k);
                indices.push_back(first + k + 1);
            }
        }
    }
}
}  // namespace

void VectorPictureRenderer::Rebuild() {
    ++rebuilds_;
    // Kept to find which shapes a hand-over changed.
    std::vector<Vec2> oldPositions = std::move(positions_);
    std::vector<Vertex> oldVerts = std::move(verts_);
    std::vector<int> oldIndices = std::move(indices_);
    std::vector<VectorPictureCache::Span> oldSpans = std::move(spans_);
    const bool atlasWasDirty = atlasDirty_ || !atlas_;
    positions_.clear();
    verts_.clear();
    indices_.clear();
    spans_.clear();
    if (!asset_) {
        cache_.Invalidate();
        return;
    }
    if (atlasDirty_ || !atlas_) BuildAtlas();
    const AtlasLayout l = Layout(checker_.get(), overlay_.get());
    const float W = float(l.width), H = float(l.height);
    const Vec2 whiteUv{kWhite * 0.5f / W, kWhite * 0.5f / H};
    auto tileUv = [&](int originX, int tile) {
        return [=](Vec2 in) {
            return Vec2{(float(originX + kBorder) + in.x * float(tile)) / W,
                        (float(kBorder) + in.y * float(tile)) / H};
        };
    };
    const Rect b = asset_->bounds;
    const float side = std::max({b.w, b.h, 1e-6f});
    const float repeats = float(checkerRepeats_);
    for (const VectorLayer& layer : asset_->layers)
        for (const VectorShape& s : layer.shapes) {
            const int base = int(verts_.size());
            const size_t n = s.vertices.size();
            VectorPictureCache::Span span{base, 0, int(indices_.size()), 0, {}, false};
            const bool checkered = s.fill.grey && l.checkerTile > 0;
            const bool textured = !checkered && s.fill.type == VectorFillType::Texture && l.effectTile > 0;
            span.solid = !checkered && !textured;
            if (n > 0) {
                Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
                for (Vec2 p : s.vertices) {
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                }
                span.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            }
            if (checkered) {
                // The checkerboard spans the picture's longer side, squares stay square; a repeat
                // of the tile is a cell.
                auto cellOf = [&](Vec2 p) {
                    const float u = std::clamp((p.x - b.x) / side, 0.0f, 1.0f);
                    const float v = std::clamp(1 - (p.y - b.y) / side, 0.0f, 1.0f);
                    return Vec2{u * repeats, v * repeats};
                };
                AppendTiled(s, {255, 255, 255, 255}, cellOf, tileUv(l.checkerX, l.checkerTile), positions_,
                            verts_, indices_);
            } else if (textured) {
                // Texture units are cells; texture rows run downwards.
                auto cellOf = [&](Vec2 p) {
                    const Vec2 t = s.fill.transform.Apply(p);
                    return Vec2{t.x, -t.y};
                };
                AppendTiled(s, s.fill.color, cellOf, tileUv(l.effectX, l.effectTile), positions_, verts_,
                            indices_);
            } else {
                for (Vec2 p : s.vertices) {
                    positions_.push_back(p);
                    verts_.push_back({{0, 0}, s.fill.color, whiteUv});
                }
                for (int i : s.indices)
                    if (i >= 0 && size_t(i) < n) indices_.push_back(base + i);
                indices_.resize(size_t(span.firstIndex) +
                                (indices_.size() - size_t(span.firstIndex)) / 3 * 3);
            }
            span.vertexCount = int(verts_.size()) - base;
            span.indexCount = int(indices_.size()) - span.firstIndex;
            spans_.push_back(span);
        }
    // The same shapes (maybe with new fills or cut differently): only the changed ones redraw in the
    // still copy; anything else, all of it.
    bool sameShapes = !atlasWasDirty && oldSpans.size() == spans_.size();
    for (size_t k = 0; sameShapes && k < spans_.size(); ++k) {
        const Rect &was = oldSpans[k].bounds, &is = spans_[k].bounds;
        sameShapes = was.x == is.x && was.y == is.y && was.w == is.w && was.h == is.h;
    }
    if (sameShapes)
        MarkChangedShapes(oldPositions, oldVerts, oldIndices, oldSpans);
    else
        cache_.Invalidate();
}

void VectorPictureRenderer::MarkChangedShapes(const std::vector<Vec2>& positions,
                                              const std::vector<Vertex>& verts,
                                              const std::vector<int>& indices,
                                              const std::vector<VectorPictureCache::Span>& spans) {
    auto sameVertex = [](const Vertex& a, const Vertex& b) {
        return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
               a.color.a == b.color.a && a.uv.x == b.uv.x && a.uv.y == b.uv.y;
    };
    for (size_t k = 0; k < spans.size(); ++k) {
        const VectorPictureCache::Span &was = spans[k], &is = spans_[k];
        bool same = was.vertexCount == is.vertexCount && was.indexCount == is.indexCount;
        for (int i = 0; same && i < is.vertexCount; ++i) {
            const size_t o = size_t(was.firstVertex + i), c = size_t(is.firstVertex + i);
            same = positions[o] == positions_[c] && sameVertex(verts[o], verts_[c]);
        }
        for (int i = 0; same && i < is.indexCount; ++i)
            same = indices[size_t(was.firstIndex + i)] - was.firstVertex ==
                   indices_[size_t(is.firstIndex + i)] - is.firstVertex;
        if (!same) cache_.MarkChanged(int(k));
    }
}

void VectorPictureRenderer::Draw(DrawContext& ctx) {
    if (!asset_ || indices_.empty() || !atlas_) return;
    const Affine3D w = WorldMatrix(transform());
    const Rgba8 tint = Rgba8::From(color);
    const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    static thread_local std::vector<Vertex> out;
    VectorPictureCache::Placement at;
    if (ctx.view.orthographic) {
        // Orthographic views are affine: project three points instead of every vertex.
        const Vec3 o = ctx.view.Project(w.Point({0, 0, 0}));
        const Vec3 ex = ctx.view.Project(w.Point({1, 0, 0})) - o,
                   ey = ctx.view.Project(w.Point({0, 1, 0})) - o;
        at = {{o.x, o.y}, {ex.x, ex.y}, {ey.x, ey.y}};
    }
    auto project = [&]() -> const Vertex* {
        out = verts_;
        if (ctx.view.orthographic) {
            for (size_t i = 0; i < out.size(); ++i) {
                const Vec2 p = positions_[i];
                out[i].position = at.origin + at.ex * p.x + at.ey * p.y;
            }
        } else {
            for (size_t i = 0; i < out.size(); ++i) {
                const Vec3 s = ctx.view.Project(w.Point({positions_[i].x, positions_[i].y, 0}));
                out[i].position = {s.x, s.y};
            }
        }
        return out.data();
    };
    // A tint fades or colours layer by layer, which a flattened copy cannot; such frames draw directly.
    if (keepCopy && ctx.view.orthographic && plainTint && ctx.renderer.software()) {
        cache_.Draw(ctx.renderer, at, spans_, indices_, *atlas_, project);
        return;
    }
    project();
    if (!plainTint)
        for (Vertex& v : out) {
            v.color.r = uint8_t(v.color.r * tint.r / 255);
            v.color.g = uint8_t(v.color.g * tint.g / 255);
            v.color.b = uint8_t(v.color.b * tint.b / 255);
            v.color.a = uint8_t(v.color.a * tint.a / 255);
        }
    ctx.renderer.Draw(atlas_.get(), out.data(), out.size(), indices_.data(), indices_.size());
}

void VectorPictureRenderer::Inspect(Inspector& in) const {
    Drawable::Inspect(in);
    in.Field("layerCount", asset_ ? int(asset_->layers.size()) : 0);
    in.Field("triangleCount", int(indices_.size() / 3));
    in.Field("rebuilds", rebuilds_);
}

}  // namespace eng
