// Recording, hashing, comparing and replaying a window frame's SDL commands.
#include "engine/media/render/FrameRecord.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// A word-at-a-time multiply-xor hash: cheap next to drawing, and a frame's bytes are all that matter.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Word(uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        for (; n >= 8; n -= 8, b += 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            Word(w);
        }
        uint64_t tail = n;
        for (size_t i = 0; i < n; ++i) tail = (tail << 8) | b[i];
        Word(tail);
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Rect(const PixelRect& r) {
        Value(r.x);
        Value(r.y);
        Value(r.w);
        Value(r.h);
    }
};

// Output pixels a drawing between these corners can touch, a pixel of margin around them for
// rounding and filtering.
PixelRect Touched(float x0, float y0, float x1, float y1, const PixelRect& within) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return within;
    auto lo = [](float v) { return int(std::max(-1e8f, std::floor(v))) - 1; };
    auto hi = [](float v) { return int(std::min(1e8f, std::ceil(v))) + 1; };
    PixelRect r{lo(x0), lo(y0), 0, 0};
    r.w = hi(x1) - r.x;
    r.h = hi(y1) - r.y;
    return Intersect(r, within);
}

}  // namespace

void FrameRecord::Begin(Rgba8 clear, const FrameMapping& mapping) {
    clear_ = clear;
    map_ = mapping;
    clip_ = Area();
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameRecord::Fill(const Rect& r, Rgba8 color, int sdlBlend) {
    Command c{Kind::Fill};
    // As SDL scales a rectangle drawn in reference pixels.
    c.fx = r.x * map_.scaleX;
    c.fy = r.y * map_.scaleY;
    c.fw = r.w * map_.scaleX;
    c.fh = r.h * map_.scaleY;
    c.color = color;
    c.blend = sdlBlend;
    c.clip = clip_;
    c.bounds = Touched(c.fx, c.fy, c.fx + c.fw, c.fy + c.fh, c.clip);
    Hasher h;
    h.Value(c.kind);
    h.Value(c.blend);
    h.Value(c.fx);
    h.Value(c.fy);
    h.Value(c.fw);
    h.Value(c.fh);
    h.Value(c.color);
    h.Rect(c.clip);
    c.key = h.h;
    commands_.push_back(c);
}

void FrameRecord::Clip(const std::optional<Rect>& clip) {
    if (!clip) {
        clip_ = Area();
        return;
    }
    // The whole reference pixels SDL was given, then scaled as SDL scales a clip rectangle.
    const int x = int(std::floor(clip->x)), y = int(std::floor(clip->y));
    const int w = std::max(0, int(std::ceil(clip->w))), h = std::max(0, int(std::ceil(clip->h)));
    PixelRect r{int(std::floor(double(x) * map_.scaleX)), int(std::floor(double(y) * map_.scaleY)),
                int(std::floor(double(w) * map_.scaleX)), int(std::floor(double(h) * map_.scaleY))};
    clip_ = Intersect(r, Area());
}

void FrameRecord::Geometry(SDL_Texture* texture, uint64_t textureVersion, int textureFilter, int sdlBlend,
                           const std::vector<Vertex>& v, const std::vector<int>& indices) {
    Command c{Kind::Geometry};
    c.texture = texture;
    c.blend = sdlBlend;
    c.clip = clip_;
    c.firstVertex = vertices_.size();
    c.vertexCount = v.size();
    c.firstIndex = indices_.size();
    c.indexCount = indices.size();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    vertices_.reserve(vertices_.size() + v.size());
    for (Vertex p : v) {
        // As SDL scales vertices given in reference pixels.
        p.position.x *= map_.scaleX;
        p.position.y *= map_.scaleY;
        x0 = std::min(x0, p.position.x), y0 = std::min(y0, p.position.y);
        x1 = std::max(x1, p.position.x), y1 = std::max(y1, p.position.y);
        vertices_.push_back(p);
    }
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    c.bounds = Touched(x0, y0, x1, y1, c.clip);
    Hasher h;
    h.Value(c.kind);
    h.Value(c.blend);
    h.Value(texture);
    h.Value(textureVersion);
    h.Value(textureFilter);
    h.Rect(c.clip);
    h.Bytes(vertices_.data() + c.firstVertex, c.vertexCount * sizeof(Vertex));
    h.Bytes(indices_.data() + c.firstIndex, c.indexCount * sizeof(int));
    c.key = h.h;
    commands_.push_back(c);
}

uint64_t FrameRecord::Hash() const {
    Hasher h;
    h.Value(map_.outputWidth);
    h.Value(map_.outputHeight);
    h.Rect(map_.viewport);
    h.Value(map_.scaleX);
    h.Value(map_.scaleY);
    h.Value(clear_);
    for (const Command& c : commands_) h.Value(c.key);
    return h.h;
}

std::optional<std::vector<PixelRect>> FrameRecord::DamageSince(const FrameRecord& shown, size_t maxRects,
                                                               double maxShare, bool cutsExactly) const {
    if (!(map_ == shown.map_) || std::memcmp(&clear_, &shown.clear_, sizeof clear_) != 0) return std::nullopt;
    std::vector<uint64_t> now, before;
    now.reserve(commands_.size());
    before.reserve(shown.commands_.size());
    for (const Command& c : commands_) now.push_back(c.key);
    for (const Command& c : shown.commands_) before.push_back(c.key);
    std::vector<char> nowKept, beforeKept;
    MatchInOrder(now, before, nowKept, beforeKept);
    // A pixel that no unpaired command touches sees the same commands, in the same order, in both
    // frames: it is unchanged. The rest is where the unpaired ones were and are.
    std::vector<PixelRect> rects;
    for (size_t i = 0; i < commands_.size(); ++i)
        if (!nowKept[i]) rects.push_back(commands_[i].bounds);
    for (size_t i = 0; i < shown.commands_.size(); ++i)
        if (!beforeKept[i]) rects.push_back(shown.commands_[i].bounds);
    rects = CoverRects(std::move(rects), maxRects);
    // Where a clip cannot cut a drawing exactly, no drawing may straddle a damaged rectangle's edge:
    // the rectangles grow to hold every drawing they meet (fills are cut exactly everywhere).
    for (bool grew = !cutsExactly; grew;) {
        grew = false;
        for (const Command& c : commands_)
            for (PixelRect& r : rects)
                if (c.kind == Kind::Geometry && !Intersect(c.bounds, r).empty() &&
                    !(Intersect(c.bounds, r) == c.bounds)) {
                    r = Bounding(r, c.bounds);
                    grew = true;
                }
        if (grew) rects = CoverRects(std::move(rects), maxRects);
    }
    int64_t area = 0;
    for (const PixelRect& r : rects) area += r.area();
    if (double(area) > maxShare * double(Area().area())) return std::nullopt;
    return rects;
}

void FrameRecord::Draw(SDL_Renderer* renderer, const Command& c, size_t& queued) const {
    if (c.kind == Kind::Fill) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BlendMode(c.blend));
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_FRect fr{c.fx, c.fy, c.fw, c.fh};
        SDL_RenderFillRectF(renderer, &fr);
        return;
    }
    if (c.texture)
        SDL_SetTextureBlendMode(c.texture, SDL_BlendMode(c.blend));
    else
        SDL_SetRenderDrawBlendMode(renderer, SDL_BlendMode(c.blend));
    // SDL queues a whole vertex for every index until it flushes, in a buffer that keeps the size
    // of the most it ever held: a frame of many meshes (drawn in parts, once a part) would keep
    // megabytes of it for the rest of the run. Sent in slices, it holds about one slice.
    constexpr size_t kMaxQueuedIndices = 3 * 8192;
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(vertices_.data() + c.firstVertex);
    const int* indices = indices_.data() + c.firstIndex;
    if (queued + c.indexCount <= kMaxQueuedIndices) {
        SDL_RenderGeometry(renderer, c.texture, vertices, int(c.vertexCount), indices, int(c.indexCount));
        queued += c.indexCount;
        return;
    }
    // SDL reads every vertex it is given for each call: a slice gets only the span its indices use.
    static std::vector<int> rebased;
    for (size_t from = 0; from < c.indexCount;) {
        if (queued >= kMaxQueuedIndices) {
            SDL_RenderFlush(renderer);
            queued = 0;
        }
        const size_t n =
            std::min(c.indexCount - from, kMaxQueuedIndices - queued / 3 * 3);  // whole triangles
        const auto [lo, hi] = std::minmax_element(indices + from, indices + from + n);
        rebased.assign(indices + from, indices + from + n);
        for (int& i : rebased) i -= *lo;
        SDL_RenderGeometry(renderer, c.texture, vertices + *lo, *hi - *lo + 1, rebased.data(), int(n));
        queued += n;
        from += n;
    }
}

void FrameRecord::Replay(SDL_Renderer* renderer, const std::vector<PixelRect>* damage) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    const std::vector<PixelRect> whole = {Area()};
    const bool partial = damage != nullptr;
    if (!partial) {
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderClear(renderer);
        damage = &whole;
    }
    const SDL_Rect vp{map_.viewport.x, map_.viewport.y, map_.viewport.w, map_.viewport.h};
    SDL_RenderSetViewport(renderer, &vp);
    auto setClip = [&](const PixelRect& r) {
        SDL_Rect s{r.x, r.y, r.w, r.h};
        SDL_RenderSetClipRect(renderer, &s);
    };
    size_t queued = 0;
    for (const PixelRect& area : *damage) {
        if (partial) {  // what the clear left there
            setClip(area);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
            SDL_Rect r{area.x, area.y, area.w, area.h};
            SDL_RenderFillRect(renderer, &r);
        }
        for (const Command& c : commands_) {
            if (Intersect(c.bounds, area).empty()) continue;
            setClip(Intersect(c.clip, area));
            Draw(renderer, c, queued);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void FrameRecord::KeepOutlineOf(const FrameRecord& frame) {
    clear_ = frame.clear_;
    map_ = frame.map_;
    clip_ = frame.clip_;
    commands_ = frame.commands_;
    vertices_.clear();
    indices_.clear();
}

void FrameRecord::ShrinkToFit() {
    commands_.shrink_to_fit();
    vertices_.shrink_to_fit();
    indices_.shrink_to_fit();
}

}  // namespace eng
