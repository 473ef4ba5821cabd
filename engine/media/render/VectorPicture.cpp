// Atlas layout (one row): [white 4 x 4][checker region][effect region]. SDL2's geometry calls do
// not repeat textures, so the repeating patterns are laid out tiled in the atlas and every
// vertex gets its coordinate inside that tiling.
#include "engine/media/render/VectorPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/media/render/Affine.h"

namespace eng {

namespace {
constexpr int kWhite = 4;
constexpr int kMaxTile = 128;    // effect tile edge in the atlas, pixels
constexpr int kMaxTiles = 8;     // effect repeats per axis kept in the atlas
constexpr int kCheckerCell = 3;  // atlas pixels per checker pattern pixel (keeps squares crisp)

struct AtlasLayout {
    int checkerX = kWhite, checkerSize = 0;  // square region
    int effectX = 0, effectW = 0, effectH = 0, tile = 0;
    int width = kWhite, height = kWhite;
};

AtlasLayout Layout(const Texture* checker, int repeats, const Texture* overlay, Vec2 tiles) {
    AtlasLayout l;
    if (checker) l.checkerSize = checker->width() * kCheckerCell * repeats;
    // Large patterns would make a huge atlas: cap the region and let the pattern scale down.
    l.checkerSize = std::min(l.checkerSize, 2048);
    l.effectX = l.checkerX + l.checkerSize;
    if (overlay) {
        l.tile = std::min({kMaxTile, overlay->width(), overlay->height()});
        l.effectW = l.tile * int(tiles.x);
        l.effectH = l.tile * int(tiles.y);
    }
    l.width = l.effectX + l.effectW;
    l.height = std::max({kWhite, l.checkerSize, l.effectH});
    return l;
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

namespace {
std::vector<uint8_t> AtlasPixels(const AtlasLayout& l, const Texture* checker, int checkerRepeats,
                                 const Texture* overlay) {
    std::vector<uint8_t> px(size_t(l.width) * size_t(l.height) * 4, 0);
    auto put = [&](int x, int y, const uint8_t* rgba) {
        std::copy(rgba, rgba + 4, &px[(size_t(y) * size_t(l.width) + size_t(x)) * 4]);
    };
    const uint8_t white[4] = {255, 255, 255, 255};
    for (int y = 0; y < kWhite; ++y)
        for (int x = 0; x < kWhite; ++x) put(x, y, white);
    if (checker && l.checkerSize > 0) {
        const auto& src = checker->pixels();
        const int cw = checker->width(), ch = checker->height();
        const float step = float(cw * kCheckerCell * checkerRepeats) / float(l.checkerSize);
        for (int y = 0; y < l.checkerSize; ++y)
            for (int x = 0; x < l.checkerSize; ++x) {
                const int sx = int(x * step / kCheckerCell) % cw, sy = int(y * step / kCheckerCell) % ch;
                put(l.checkerX + x, y, &src[(size_t(sy) * size_t(cw) + size_t(sx)) * 4]);
            }
    }
    if (overlay && l.tile > 0) {
        const auto& src = overlay->pixels();
        const int ow = overlay->width(), oh = overlay->height();
        for (int y = 0; y < l.effectH; ++y)
            for (int x = 0; x < l.effectW; ++x) {
                const int sx = (x % l.tile) * ow / l.tile, sy = (y % l.tile) * oh / l.tile;
                put(l.effectX + x, y, &src[(size_t(sy) * size_t(ow) + size_t(sx)) * 4]);
            }
    }
    return px;
}
}  // namespace

void VectorPictureRenderer::BuildAtlas() {
    const AtlasLayout l = Layout(checker_.get(), checkerRepeats_, overlay_.get(), texTiles_);
    // Made again from its tiles when read: a GPU renderer then holds the only copy of the tiling,
    // which is most of the picture's memory.
    auto restore = [l, checker = checker_, repeats = checkerRepeats_, overlay = overlay_] {
        return AtlasPixels(l, checker.get(), repeats, overlay.get());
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
    // The range of texture coordinates in use decides how many effect tiles the atlas holds.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const VectorLayer& layer : asset_->layers)
        for (const VectorShape& s : layer.shapes)
            if (s.fill.type == VectorFillType::Texture && !s.fill.grey)
                for (Vec2 p : s.vertices) {
                    const Vec2 t = s.fill.transform.Apply(p);
                    lo = {std::min(lo.x, t.x), std::min(lo.y, t.y)};
                    hi = {std::max(hi.x, t.x), std::max(hi.y, t.y)};
                }
    Vec2 tiles{1, 1};
    if (lo.x <= hi.x) {
        lo = {std::floor(lo.x), std::floor(lo.y)};
        tiles = {std::clamp(std::ceil(hi.x - lo.x), 1.0f, float(kMaxTiles)),
                 std::clamp(std::ceil(hi.y - lo.y), 1.0f, float(kMaxTiles))};
    } else {
        lo = {0, 0};
    }
    if (tiles.x != texTiles_.x || tiles.y != texTiles_.y) atlasDirty_ = true;
    texMin_ = lo;
    texTiles_ = tiles;
    if (atlasDirty_ || !atlas_) BuildAtlas();
    const AtlasLayout l = Layout(checker_.get(), checkerRepeats_, overlay_.get(), texTiles_);
    const float W = float(l.width), H = float(l.height);
    const Vec2 whiteUv{kWhite * 0.5f / W, kWhite * 0.5f / H};
    const Rect b = asset_->bounds;
    const float side = std::max({b.w, b.h, 1e-6f});
    for (const VectorLayer& layer : asset_->layers)
        for (const VectorShape& s : layer.shapes) {
            const int base = int(verts_.size());
            const size_t n = s.vertices.size();
            VectorPictureCache::Span span{base, int(n), int(indices_.size()), 0, {}, false};
            span.solid = !(s.fill.grey && l.checkerSize > 0) &&
                         !(s.fill.type == VectorFillType::Texture && l.tile > 0);
            if (n > 0) {
                Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
                for (Vec2 p : s.vertices) {
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                }
                span.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            }
            for (Vec2 p : s.vertices) {
                Vec2 uv = whiteUv;
                Rgba8 c = s.fill.color;
                if (s.fill.grey && l.checkerSize > 0) {
                    // The checkerboard spans the picture's longer side, squares stay square.
                    const float u = std::clamp((p.x - b.x) / side, 0.0f, 1.0f);
                    const float v = std::clamp(1 - (p.y - b.y) / side, 0.0f, 1.0f);
                    uv = {(l.checkerX + u * l.checkerSize) / W, v * l.checkerSize / H};
                    c = {255, 255, 255, 255};
                } else if (s.fill.type == VectorFillType::Texture && l.tile > 0) {
                    const Vec2 t = s.fill.transform.Apply(p) - texMin_;
                    const float u = std::clamp(t.x / texTiles_.x, 0.0f, 1.0f);
                    const float v = std::clamp(1 - t.y / texTiles_.y, 0.0f, 1.0f);
                    uv = {(l.effectX + u * l.effectW) / W, v * l.effectH / H};
                }
                positions_.push_back(p);
                verts_.push_back({{0, 0}, c, uv});
            }
            for (int i : s.indices)
                if (i >= 0 && size_t(i) < n) indices_.push_back(base + i);
            indices_.resize(indices_.size() / 3 * 3);
            span.indexCount = int(indices_.size()) - span.firstIndex;
            spans_.push_back(span);
        }
    // The same shapes with new fills: only those redraw in the still copy; anything else, all of it.
    const bool sameShapes = !atlasWasDirty && oldPositions == positions_ && oldIndices == indices_ &&
                            oldSpans.size() == spans_.size();
    if (sameShapes)
        MarkChangedShapes(oldVerts, oldSpans);
    else
        cache_.Invalidate();
}

void VectorPictureRenderer::MarkChangedShapes(const std::vector<Vertex>& before,
                                              const std::vector<VectorPictureCache::Span>& spans) {
    for (size_t k = 0; k < spans.size(); ++k) {
        const VectorPictureCache::Span& s = spans[k];
        for (int i = s.firstVertex; i < s.firstVertex + s.vertexCount; ++i) {
            const Vertex &a = before[size_t(i)], &b = verts_[size_t(i)];
            if (a.color.r != b.color.r || a.color.g != b.color.g || a.color.b != b.color.b ||
                a.color.a != b.color.a || a.uv.x != b.uv.x || a.uv.y != b.uv.y) {
                cache_.MarkChanged(int(k));
                break;
            }
        }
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
