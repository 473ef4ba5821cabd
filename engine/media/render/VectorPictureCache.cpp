// The copy covers the picture's box on the output, clipped to it; shapes are drawn through a target
// whose pixel (x, y) is the output's, so every corner lands where the direct drawing puts it.
#include "engine/media/render/VectorPictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/media/render/SoftTriangles.h"

namespace eng {

void VectorPictureCache::Place(const Renderer& r, const Placement& at) {
    Mapping m;
    SDL_RenderGetScale(r.sdl(), &m.sx, &m.sy);
    SDL_Rect vp;
    SDL_RenderGetViewport(r.sdl(), &vp);
    m.vx = float(vp.x);
    m.vy = float(vp.y);
    r.OutputSize(m.width, m.height);
    if (at == placement_ && m == mapping_) return;
    placement_ = at;
    mapping_ = m;
    Invalidate();
}

VectorPictureCache::PixelBox VectorPictureCache::BoxOf(const Rect& b) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : {Vec2{b.x, b.y}, Vec2{b.x + b.w, b.y}, Vec2{b.x, b.y + b.h}, Vec2{b.x + b.w, b.y + b.h}}) {
        const Placement& a = placement_;
        const float px = (a.origin.x + a.ex.x * p.x + a.ey.x * p.y + mapping_.vx) * mapping_.sx;
        const float py = (a.origin.y + a.ex.y * p.x + a.ey.y * p.y + mapping_.vy) * mapping_.sy;
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    // A pixel of margin: corners are cut to whole pixels before they are drawn.
    auto lo = [](float f, int n) { return std::clamp(int(std::floor(f)) - 1, 0, n); };
    auto hi = [](float f, int n) { return std::clamp(int(std::ceil(f)) + 2, 0, n); };
    return {lo(x0, mapping_.width), lo(y0, mapping_.height), hi(x1, mapping_.width), hi(y1, mapping_.height)};
}

void VectorPictureCache::Redraw(const std::vector<Span>& spans, const std::vector<int>& indices,
                                const Texture& atlas, const Vertex* projected) {
    ++redraws_;
    PixelBox dirty;
    if (!valid_) {
        Rect all{1e30f, 1e30f, -1e30f, -1e30f};
        for (const Span& s : spans) {
            if (s.indexCount == 0) continue;
            const float x1 = std::max(all.x + all.w, s.bounds.x + s.bounds.w),
                        y1 = std::max(all.y + all.h, s.bounds.y + s.bounds.h);
            all.x = std::min(all.x, s.bounds.x);
            all.y = std::min(all.y, s.bounds.y);
            all.w = x1 - all.x;
            all.h = y1 - all.y;
        }
        area_ = all.w >= 0 ? BoxOf(all) : PixelBox{};
        const int w = std::max(0, area_.x1 - area_.x0), h = std::max(0, area_.y1 - area_.y0);
        premul_.assign(size_t(w) * size_t(h), 0);
        // The texture only grows: a picture panned across the screen's edge changes the area's size
        // every frame, and the area is shown from its top-left corner.
        if (!copy_ || copy_->width() < w || copy_->height() < h) {
            copy_ = Texture::Create(std::max({1, w, copy_ ? copy_->width() : 0}),
                                    std::max({1, h, copy_ ? copy_->height() : 0}));
            copy_->name = "VectorPictureCopy";
            copy_->filterMode = FilterMode::Point;
        }
        dirty = area_;
    } else {
        dirty = {area_.x1, area_.y1, area_.x0, area_.y0};
        for (int i : changed_) {
            if (i < 0 || size_t(i) >= spans.size()) continue;
            const PixelBox b = BoxOf(spans[size_t(i)].bounds);
            dirty = {std::min(dirty.x0, b.x0), std::min(dirty.y0, b.y0), std::max(dirty.x1, b.x1),
                     std::max(dirty.y1, b.y1)};
        }
        dirty = {std::max(dirty.x0, area_.x0), std::max(dirty.y0, area_.y0), std::min(dirty.x1, area_.x1),
                 std::min(dirty.y1, area_.y1)};
    }
    valid_ = true;
    changed_.clear();
    if (dirty.Empty() || area_.Empty()) return;

    const int w = area_.x1 - area_.x0;
    for (int y = dirty.y0; y < dirty.y1; ++y)
        std::fill_n(&premul_[size_t(y - area_.y0) * size_t(w) + size_t(dirty.x0 - area_.x0)],
                    dirty.x1 - dirty.x0, 0u);
    // Output pixel (x, y) is premul_[(y - y0) w + x - x0]: the target's base sits before the buffer,
    // and only pixels inside the clip (within the buffer) are touched.
    SoftTarget t;
    t.pixels = reinterpret_cast<uint32_t*>(reinterpret_cast<uintptr_t>(premul_.data()) -
                                           (size_t(area_.y0) * size_t(w) + size_t(area_.x0)) * 4);
    t.pitch = w * 4;
    t.width = area_.x1;
    t.height = area_.y1;
    t.clipX0 = dirty.x0;
    t.clipY0 = dirty.y0;
    t.clipX1 = dirty.x1;
    t.clipY1 = dirty.y1;
    t.scaleX = mapping_.sx;
    t.scaleY = mapping_.sy;
    t.offsetX = mapping_.vx * mapping_.sx;
    t.offsetY = mapping_.vy * mapping_.sy;
    const SoftSource src{atlas.pixels().data(), atlas.width(), atlas.height()};
    for (const Span& s : spans) {
        if (s.indexCount == 0) continue;
        const PixelBox b = BoxOf(s.bounds);
        if (b.x1 <= dirty.x0 || b.x0 >= dirty.x1 || b.y1 <= dirty.y0 || b.y0 >= dirty.y1) continue;
        SoftDrawTriangles(t, s.solid ? SoftSource{} : src, projected, &indices[size_t(s.firstIndex)],
                          size_t(s.indexCount), false);
    }

    // Straight alpha for the texture: the colour divided back by the coverage, rounded.
    std::vector<uint8_t>& out = copy_->mutablePixels();
    for (int y = dirty.y0; y < dirty.y1; ++y) {
        const uint32_t* p = &premul_[size_t(y - area_.y0) * size_t(w) + size_t(dirty.x0 - area_.x0)];
        uint8_t* q = &out[(size_t(y - area_.y0) * size_t(copy_->width()) + size_t(dirty.x0 - area_.x0)) * 4];
        for (int x = dirty.x0; x < dirty.x1; ++x, ++p, q += 4) {
            const uint32_t c = *p, a = c >> 24;
            uint32_t r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
            if (a != 255 && a != 0) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            q[0] = uint8_t(r), q[1] = uint8_t(g), q[2] = uint8_t(b), q[3] = uint8_t(a);
        }
    }
    copy_->Apply();
}

void VectorPictureCache::Show(Renderer& r) {
    if (area_.Empty() || !copy_) return;
    // Reference-pixel corners of the copy's output pixels; a quarter pixel in, so the corners cut to
    // whole pixels land on the copy's first row and column.
    const float x0 = (float(area_.x0) + 0.25f) / mapping_.sx - mapping_.vx,
                y0 = (float(area_.y0) + 0.25f) / mapping_.sy - mapping_.vy;
    const float x1 = x0 + float(area_.x1 - area_.x0) / mapping_.sx,
                y1 = y0 + float(area_.y1 - area_.y0) / mapping_.sy;
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vec2 uvMax{float(area_.x1 - area_.x0) / float(copy_->width()),
                     float(area_.y1 - area_.y0) / float(copy_->height())};
    r.DrawQuad(copy_.get(), corners, {0, 0}, uvMax, Color::White());
}

}  // namespace eng
