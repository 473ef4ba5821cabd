// SDL_Renderer set-up (window or offscreen surface), triangle batching, read-back and PNG saving.
#include "engine/media/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/media/render/ClipGeometry.h"
#include "engine/media/render/FrameRecord.h"
#include "engine/media/render/SoftTriangles.h"
#include "engine/media/render/SubBufferPresent.h"
#include "engine/media/render/SurfaceConvert.h"

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

Rgba8 Rgba8::From(const Color& c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

std::unique_ptr<Renderer> Renderer::Create(const RendererConfig& config, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Renderer> {
        if (error) *error = why;
        Log::Error(why);
        return nullptr;
    };
    // Batching lets SDL merge our draw calls further; it must be asked for before the renderer exists.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::unique_ptr<Renderer> r(new Renderer());
    r->config_ = config;
    if (config.window) {
        r->window_ = config.window;
        Uint32 flags = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        r->renderer_ = SDL_CreateRenderer(config.window, -1, flags);
        if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(config.window, -1, SDL_RENDERER_SOFTWARE);
        if (!r->renderer_) return fail(Str("cannot create a renderer for the window: ", SDL_GetError()));
    } else {
        if (config.width <= 0 || config.height <= 0)
            return fail(Str("bad offscreen size ", config.width, "x", config.height));
        r->surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!r->surface_) return fail(Str("cannot create the offscreen surface: ", SDL_GetError()));
        r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
        if (!r->renderer_) return fail(Str("cannot create the software renderer: ", SDL_GetError()));
    }
    SDL_RendererInfo info;
    r->software_ = !config.window || (SDL_GetRendererInfo(r->renderer_, &info) == 0 &&
                                      (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    SDL_RenderSetLogicalSize(r->renderer_, config.logicalWidth, config.logicalHeight);
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    if (config.window) {
        r->record_ = std::make_unique<FrameRecord>();
        r->retained_ = std::make_unique<FrameRecord>();
        r->back_ = std::make_unique<FrameRecord>();
        r->directFrame_ = config.directFrame && SDL_GetHintBoolean("ENGINE_DIRECT_FRAME", SDL_TRUE);
        r->subPresent_ = SubBufferPresent::Find(config.window, r->renderer_);
        // A lost device may come back with buffers that behave otherwise: checked again after.
        SDL_AddEventWatch(&Renderer::WatchResets, r.get());
    }
    return r;
}

int Renderer::WatchResets(void* self, SDL_Event* e) {
    if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET)
        static_cast<Renderer*>(self)->resets_.fetch_add(1);
    return 0;
}

Renderer::Renderer() = default;
Renderer::~Renderer() { Close(); }

void Renderer::Close() {
    // SDL frees every texture with its renderer; make ours forget their handles first.
    for (Texture* t : uploaded_) t->ForgetGpu();
    uploaded_.clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetValid_ = false;
    if (window_ && renderer_) SDL_DelEventWatch(&Renderer::WatchResets, this);
    subPresent_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void Renderer::OutputSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
}

float Renderer::pixelScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::min(sx, sy);
}

float Renderer::rasterScale() const { return software_ ? 1.0f : std::clamp(pixelScale(), 0.05f, 1.0f); }

void Renderer::BeginFrame(Color clear) {
    ++frameNumber_;
    verts_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchSdlTexture_ = nullptr;
    lastStats_ = stats_;
    stats_ = {};
    SetClip(std::nullopt);
    Rgba8 c = Rgba8::From(clear);
    if (record_) {
        FrameMapping m;
        OutputSize(m.outputWidth, m.outputHeight);
        m.viewport = PixelViewport();
        SDL_RenderGetScale(renderer_, &m.scaleX, &m.scaleY);
        record_->Begin(c, m);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Renderer::FillRect(const Rect& r, Color c) {
    Flush();
    Rgba8 k = Rgba8::From(c);
    // An opaque fill replaces what is under it: SDL fills it at memory speed instead of blending.
    SDL_BlendMode mode = k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (record_) {
        record_->Fill(r, k, mode);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &fr);
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
    if (clip_.has_value() == clip.has_value() &&
        (!clip || (clip->x == clip_->x && clip->y == clip_->y && clip->w == clip_->w && clip->h == clip_->h)))
        return;
    Flush();
    clip_ = clip;
    if (record_) {
        record_->Clip(clip);
        return;
    }
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{int(std::floor(clip->x)), int(std::floor(clip->y)), std::max(0, int(std::ceil(clip->w))),
               std::max(0, int(std::ceil(clip->h)))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::Draw(Texture* texture, const Vertex* v, size_t vertexCount, const int* indices,
                    size_t indexCount, BlendMode blend) {
    if (vertexCount == 0 || indexCount == 0) return;
    SDL_Texture* sdlTex = nullptr;
    if (texture) {
        // A texture whose pixels changed since it joined the batch must be drawn with its old pixels first.
        if (texture == batchTexture_ && texture->dirty_) Flush();
        sdlTex = texture->Upload(*this);
        if (!sdlTex) return;
    }
    if (sdlTex != batchSdlTexture_ || blend != batchBlend_) Flush();
    batchTexture_ = texture;
    batchSdlTexture_ = sdlTex;
    batchBlend_ = blend;
    // Far outside the target: cut to a margin around it first (see ClipGeometry.h).
    constexpr float kFar = 2048, kMargin = 64;
    const Vec2 size = logicalSize();
    if (ReachesFar(v, vertexCount, {0, 0, size.x, size.y}, kFar)) {
        ClipTriangles(v, indices, indexCount,
                      {-kMargin, -kMargin, size.x + 2 * kMargin, size.y + 2 * kMargin}, verts_, indices_);
        return;
    }
    int base = static_cast<int>(verts_.size());
    verts_.insert(verts_.end(), v, v + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void Renderer::DrawQuad(Texture* texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, const Color& tint,
                        BlendMode blend) {
    Rgba8 c = Rgba8::From(tint);
    if (c.a == 0) return;
    Vertex q[4] = {{corners[0], c, {uvMin.x, uvMin.y}},
                   {corners[1], c, {uvMax.x, uvMin.y}},
                   {corners[2], c, {uvMax.x, uvMax.y}},
                   {corners[3], c, {uvMin.x, uvMax.y}}};
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    Draw(texture, q, 4, kIdx, 6, blend);
}

void Renderer::Flush() {
    if (indices_.empty()) return;
    SDL_BlendMode mode = batchBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // An opaque texture drawn untinted by alpha covers what is under it: a plain copy, no blend.
    if (mode == SDL_BLENDMODE_BLEND && batchTexture_ && batchTexture_->opaque_ &&
        std::all_of(verts_.begin(), verts_.end(), [](const Vertex& v) { return v.color.a == 255; }))
        mode = SDL_BLENDMODE_NONE;
    if (record_) {  // a window: sent at Present, unless the screen already shows this frame
        record_->Geometry(batchSdlTexture_, batchTexture_ ? batchTexture_->version_ : 0,
                          batchTexture_ ? int(batchTexture_->uploadedFilter_) : 0, mode, verts_, indices_);
    } else {
        if (batchSdlTexture_)
            SDL_SetTextureBlendMode(batchSdlTexture_, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        if (surface_)
            FlushSoftware();
        else
            SDL_RenderGeometry(
                renderer_, batchSdlTexture_, reinterpret_cast<const SDL_Vertex*>(verts_.data()),
                static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()));
    }
    stats_.geometryCalls++;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    verts_.clear();
    indices_.clear();
}

void Renderer::FlushSoftware() {
    // Rectangles go to SDL's blitters; everything else to our span rasteriser, in the same order.
    const Vertex* v = verts_.data();
    const size_t n = indices_.size();
    auto rect = [&](size_t at) { return at + 6 <= n && IsAxisAlignedRect(v, &indices_[at]); };
    size_t i = 0;
    while (i < n) {
        size_t j = i;
        while (rect(j)) j += 6;
        if (j > i && batchTexture_) SnapToTexels(i, j);
        // Rectangles copied texel for texel are blended here, tinted or not (four pixels at a time,
        // empty and solid runs skipped or copied); stretched ones go to SDL.
        size_t sdlFrom = i;
        for (size_t q = i; q < j && batchTexture_; q += 6) {
            TexelRect r;
            if (!OneToOne(q, r)) continue;
            if (q > sdlFrom)
                SDL_RenderGeometry(renderer_, batchSdlTexture_, reinterpret_cast<const SDL_Vertex*>(v),
                                   static_cast<int>(verts_.size()), &indices_[sdlFrom],
                                   static_cast<int>(q - sdlFrom));
            SDL_RenderFlush(renderer_);
            SoftSource src{batchTexture_->pixels().data(), batchTexture_->width(), batchTexture_->height()};
            SoftBlendRect(SoftwareTarget(), src, r.sx, r.sy, r.dx, r.dy, r.w, r.h, verts_[indices_[q]].color);
            sdlFrom = q + 6;
        }
        if (j > sdlFrom)
            SDL_RenderGeometry(renderer_, batchSdlTexture_, reinterpret_cast<const SDL_Vertex*>(v),
                               static_cast<int>(verts_.size()), &indices_[sdlFrom],
                               static_cast<int>(j - sdlFrom));
        size_t k = j;
        while (k < n && !rect(k)) k += k + 6 <= n ? 6 : 3;
        if (k > j) {
            SDL_RenderFlush(renderer_);  // what SDL holds must land first
            SoftSource src;
            if (batchTexture_)
                src = {batchTexture_->pixels().data(), batchTexture_->width(), batchTexture_->height(),
                       batchTexture_->dirty_ || batchTexture_->emptyBlocks_.empty()
                           ? nullptr
                           : batchTexture_->emptyBlocks_.data()};
            SoftDrawTriangles(SoftwareTarget(), src, v, &indices_[j], k - j,
                              batchBlend_ == BlendMode::Additive);
        }
        i = k;
    }
}

void Renderer::RectCorners(size_t q, int& lo, int& hi) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t k = q; k < q + 6; ++k) {
        const Vec2& p = verts_[indices_[k]].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    for (size_t k = q; k < q + 6; ++k) {
        const Vec2& p = verts_[indices_[k]].position;
        if (p.x == x0 && p.y == y0) lo = indices_[k];
        if (p.x == x1 && p.y == y1) hi = indices_[k];
    }
}

bool Renderer::OneToOne(size_t q, TexelRect& r) const {
    if (batchBlend_ != BlendMode::Alpha) return false;
    int lo = 0, hi = 0;
    RectCorners(q, lo, hi);
    const Vertex &a = verts_[lo], &b = verts_[hi];
    if (b.uv.x <= a.uv.x || b.uv.y <= a.uv.y) return false;  // mirrored
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    const float tw = float(batchTexture_->width()), th = float(batchTexture_->height());
    float v[8] = {a.uv.x * tw,
                  a.uv.y * th,
                  b.uv.x * tw,
                  b.uv.y * th,
                  (a.position.x + vp.x) * sx,
                  (a.position.y + vp.y) * sy,
                  (b.position.x + vp.x) * sx,
                  (b.position.y + vp.y) * sy};
    int n[4];
    for (int k = 0; k < 4; ++k) {
        n[k] = int(std::lround(v[k]));
        if (std::abs(v[k] - float(n[k])) > 1e-3f) return false;  // a fraction of a texel: filtered
    }
    r = {n[0], n[1], 0, 0, n[2] - n[0], n[3] - n[1]};
    if (r.w <= 0 || r.h <= 0 || std::abs(v[6] - v[4] - float(r.w)) > 1e-3f ||
        std::abs(v[7] - v[5] - float(r.h)) > 1e-3f)
        return false;
    // A fractional corner lands where SDL puts it: cut towards zero.
    r.dx = int(v[4]);
    r.dy = int(v[5]);
    return true;
}

void Renderer::SnapToTexels(size_t from, size_t to) {
    // SDL copies a rectangle drawn at its texels' size with a plain blend, and any other through a
    // filtered stretch into a scratch surface first, at three times the cost. A sprite laid out at
    // a fraction of a pixel off its texture's size would pay that for no visible difference, so it
    // is drawn at its texels' size from the nearest whole pixel (SDL would cut the fraction anyway).
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    const float tw = float(batchTexture_->width()), th = float(batchTexture_->height());
    for (size_t q = from; q < to; q += 6) {
        int lo = 0, hi = 0;
        RectCorners(q, lo, hi);
        const Vertex &a = verts_[lo], &b = verts_[hi];
        float texW = std::abs(b.uv.x - a.uv.x) * tw, texH = std::abs(b.uv.y - a.uv.y) * th;
        float outW = (b.position.x - a.position.x) * sx, outH = (b.position.y - a.position.y) * sy;
        if (std::abs(texW - std::round(texW)) > 0.01f || std::abs(texH - std::round(texH)) > 0.01f) continue;
        texW = std::round(texW);
        texH = std::round(texH);
        if (std::abs(outW - texW) >= 1 || std::abs(outH - texH) >= 1 || (outW == texW && outH == texH))
            continue;
        float x0 = (std::round((a.position.x + vp.x) * sx) / sx) - vp.x;
        float y0 = (std::round((a.position.y + vp.y) * sy) / sy) - vp.y;
        float x1 = x0 + texW / sx, y1 = y0 + texH / sy;
        float ax = a.position.x, ay = a.position.y;
        int corner[4], n = 0;
        for (size_t k = q; k < q + 6; ++k)
            if (std::find(corner, corner + n, indices_[k]) == corner + n) corner[n++] = indices_[k];
        for (int k = 0; k < n; ++k) {
            Vec2& p = verts_[corner[k]].position;
            p.x = p.x == ax ? x0 : x1;
            p.y = p.y == ay ? y0 : y1;
        }
    }
}

SoftTarget Renderer::SoftwareTarget() const {
    SoftTarget t;
    t.pixels = static_cast<uint32_t*>(surface_->pixels);
    t.pitch = surface_->pitch;
    t.width = surface_->w;
    t.height = surface_->h;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    t.scaleX = sx;
    t.scaleY = sy;
    t.offsetX = vp.x * sx;
    t.offsetY = vp.y * sy;
    // The clip (or the viewport) in pixels, as SDL scales its clip rectangle.
    SDL_Rect c = vp;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &c);
        c.x += vp.x;
        c.y += vp.y;
    }
    t.clipX0 = std::max(0, int(std::floor(c.x * sx)));
    t.clipY0 = std::max(0, int(std::floor(c.y * sy)));
    t.clipX1 = std::min(t.width, int(std::ceil((c.x + c.w) * sx)));
    t.clipY1 = std::min(t.height, int(std::ceil((c.y + c.h) * sy)));
    return t;
}

void Renderer::Present() {
    Flush();
    if (!window_) {
        SDL_RenderFlush(renderer_);
        return;
    }
    if (record_) {
        const uint64_t hash = record_->Hash();
        if (presentedValid_ && hash == presentedHash_) {
            ++unchangedFrames_;  // the window already shows this frame
            return;
        }
        if (UseBackBuffer()) {
            // The window shows the back buffer's frame: what changes in the back buffer is all
            // that needs showing.
            const bool frontShowedBack = presentedValid_ && backValid_ && presentedHash_ == backHash_;
            const auto changed = UpdateBackBuffer();
            if (WindowHidden()) {  // SDL draws (on phones) and presents nothing: all again once shown
                backValid_ = false;
                presentedValid_ = false;
                return;
            }
            PresentBackBuffer(frontShowedBack, changed);
            presentedHash_ = hash;
            presentedValid_ = true;
            ++presentedFrames_;
            return;
        }
        if (UpdateRetained()) {
            ShowRetained();
        } else {  // no target textures here: the whole frame straight into the back buffer
            SDL_RenderSetLogicalSize(renderer_, 0, 0);
            record_->Replay(renderer_, nullptr);
            SDL_RenderSetLogicalSize(renderer_, config_.logicalWidth, config_.logicalHeight);
            lastRedrawnPixels_ = int64_t(record_->mapping().outputWidth) * record_->mapping().outputHeight;
            KeepWholeInBackBuffer();
        }
        presentedHash_ = hash;
        presentedValid_ = true;
    }
    SDL_RenderPresent(renderer_);
    ++presentedFrames_;
}

void Renderer::PresentBackBuffer(bool frontShowedBack, const std::optional<std::vector<PixelRect>>& changed) {
    if (subPresent_ && frontShowedBack && changed) {
        const FrameMapping& m = record_->mapping();
        std::vector<PixelRect> rects;
        rects.reserve(changed->size());
        for (const PixelRect& r : *changed)  // game-area rectangles to output pixels
            rects.push_back(Intersect({r.x + m.viewport.x, r.y + m.viewport.y, r.w, r.h},
                                      {0, 0, m.outputWidth, m.outputHeight}));
        if (subPresent_->Present(rects, m.outputHeight)) {
            ++partialPresents_;
            return;
        }
    }
    SDL_RenderPresent(renderer_);
}

void Renderer::SetDirectFrame(bool on) {
    if (on == directFrame_) return;
    directFrame_ = on;
    // Either kept frame may be stale once the other was drawn: each starts again whole.
    backValid_ = false;
    targetValid_ = false;
}

bool Renderer::presentsInPart() const { return directFrame() && subPresent_ != nullptr; }

bool Renderer::directFrame() const {
    return record_ && retainedFrame_ && directFrame_ && backBuffer_ == BackBuffer::Kept;
}

bool Renderer::WindowHidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool Renderer::UseBackBuffer() {
    if (!retainedFrame_ || !directFrame_) return false;
    int w = 0, h = 0;
    OutputSize(w, h);
    const int resets = resets_.load();
    if (backBuffer_ != BackBuffer::Unchecked &&
        (w != checkedWidth_ || h != checkedHeight_ || resets != checkedResets_))
        backBuffer_ = BackBuffer::Unchecked;  // a new buffer: it may behave otherwise
    if (backBuffer_ == BackBuffer::Unchecked) {
        // A hidden window may draw and read nothing: asked again once it shows.
        if (WindowHidden()) return false;
        backValid_ = false;
        const bool kept = BackBufferKeepsPixels(record_->clearColor());
        backBuffer_ = kept ? BackBuffer::Kept : BackBuffer::Lost;
        checkedWidth_ = w;
        checkedHeight_ = h;
        checkedResets_ = resets;
        presentedValid_ = false;  // the window shows the check's colour
        if (kept && target_) {    // the retained frame is not needed any more
            SDL_DestroyTexture(target_);
            target_ = nullptr;
            targetValid_ = false;
        }
        Log::Info(kept ? "the window's back buffer keeps its pixels: changed parts are drawn straight into it"
                       : "the window's back buffer does not keep its pixels: frames are kept in a texture");
    }
    return backBuffer_ == BackBuffer::Kept;
}

bool Renderer::BackBufferKeepsPixels(Rgba8 near) {
    // Two colours close to the frame's own (the check shows for two frames), far enough apart to
    // stay apart in a 16-bit buffer; each read back before its present so any pixel format compares.
    auto shade = [](uint8_t v, int by) { return uint8_t(v + by > 255 ? v - by : v + by); };
    const Rgba8 first{shade(near.r, 24), shade(near.g, 24), shade(near.b, 24), 255};
    const Rgba8 second{shade(near.r, 48), shade(near.g, 48), shade(near.b, 48), 255};
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0, h = 0;
    OutputSize(w, h);
    auto fill = [&](Rgba8 c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
        uint32_t px = 0;
        SDL_Rect one{w / 2, h / 2, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return uint32_t(0);
        return px | 0xFF000000u;
    };
    bool kept = w > 0 && h > 0;
    const uint32_t a = kept ? fill(first) : 0;
    if (kept) SDL_RenderPresent(renderer_);
    const uint32_t b = kept ? fill(second) : 0;
    if (kept) SDL_RenderPresent(renderer_);
    kept = kept && a != b && b != 0;
    if (kept) {  // every pixel, not just one: a buffer may keep some parts only
        std::vector<uint32_t> all(size_t(w) * h);
        kept = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, all.data(), w * 4) == 0 &&
               std::all_of(all.begin(), all.end(), [b](uint32_t p) { return (p | 0xFF000000u) == b; });
    }
    SDL_RenderSetLogicalSize(renderer_, config_.logicalWidth, config_.logicalHeight);
    return kept;
}

std::optional<std::vector<PixelRect>> Renderer::UpdateBackBuffer() {
    const uint64_t hash = record_->Hash();
    if (backValid_ && hash == backHash_) return std::vector<PixelRect>{};
    std::optional<std::vector<PixelRect>> damage;
    if (backValid_) damage = DamageSince(*back_);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    record_->Replay(renderer_, damage ? &*damage : nullptr);
    SDL_RenderSetLogicalSize(renderer_, config_.logicalWidth, config_.logicalHeight);
    CountRedrawn(damage);
    back_->KeepOutlineOf(*record_);
    backHash_ = hash;
    backValid_ = true;
    return damage;
}

bool Renderer::KeepWholeInBackBuffer() {
    // The back buffer holds the whole recorded frame now; where it keeps it, later frames start
    // from there.
    if (backBuffer_ != BackBuffer::Kept) return false;
    back_->KeepOutlineOf(*record_);
    backHash_ = record_->Hash();
    backValid_ = true;
    return true;
}

void Renderer::CountRedrawn(const std::optional<std::vector<PixelRect>>& damage) {
    const FrameMapping& m = record_->mapping();
    if (damage) {
        ++partialFrames_;
        lastRedrawnPixels_ = 0;
        for (const PixelRect& r : *damage) lastRedrawnPixels_ += r.area();
    } else {
        lastRedrawnPixels_ = int64_t(m.outputWidth) * m.outputHeight;
    }
}

std::optional<std::vector<PixelRect>> Renderer::DamageSince(const FrameRecord& kept) const {
    // A handful of rectangles: each is one more pass over the frame's commands (those it meets).
    constexpr size_t kMaxRects = 16;
    constexpr double kMaxShare = 0.6;  // beyond that a whole redraw costs about the same
    return record_->DamageSince(kept, kMaxRects, kMaxShare, !software_);
}

PixelRect Renderer::PixelViewport() const {
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    int ow = 0, oh = 0;
    OutputSize(ow, oh);
    PixelRect r{int(std::lround(vp.x * sx)), int(std::lround(vp.y * sy)), int(std::lround(vp.w * sx)),
                int(std::lround(vp.h * sy))};
    return Intersect(r, {0, 0, ow, oh});
}

void Renderer::ReleaseSpareCapacity() {
    verts_.shrink_to_fit();
    indices_.shrink_to_fit();
    if (record_) record_->ShrinkToFit();
    if (retained_) retained_->ShrinkToFit();
    if (back_) back_->ShrinkToFit();
}

bool Renderer::UpdateRetained() {
    if (targetsUnsupported_ || !retainedFrame_) return false;
    const FrameMapping& m = record_->mapping();
    if (!target_ || targetWidth_ != m.outputWidth || targetHeight_ != m.outputHeight) {
        if (target_) SDL_DestroyTexture(target_);
        targetValid_ = false;
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    std::max(1, m.outputWidth), std::max(1, m.outputHeight));
        if (!target_) {
            Log::Info(Str("no retained frame (", SDL_GetError(), "): every changed frame is drawn whole"));
            targetsUnsupported_ = true;
            return false;
        }
        targetWidth_ = m.outputWidth;
        targetHeight_ = m.outputHeight;
        // Copied to the window pixel for pixel.
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    }
    const uint64_t hash = record_->Hash();
    if (targetValid_ && hash == retainedHash_) return true;
    std::optional<std::vector<PixelRect>> damage;
    if (targetValid_) damage = DamageSince(*retained_);
    if (SDL_SetRenderTarget(renderer_, target_) != 0) {
        Log::Info(Str("cannot draw into the retained frame (", SDL_GetError(), "): frames are drawn whole"));
        targetsUnsupported_ = true;
        return false;
    }
    record_->Replay(renderer_, damage ? &*damage : nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    CountRedrawn(damage);
    retained_->KeepOutlineOf(*record_);
    retainedHash_ = hash;
    targetValid_ = true;
    return true;
}

void Renderer::ShowRetained() {
    // In raw output pixels: the retained frame is the whole output, letterbox bars included.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    backValid_ = false;  // the back buffer holds the copy now
    SDL_RenderSetLogicalSize(renderer_, config_.logicalWidth, config_.logicalHeight);
}

std::shared_ptr<Texture> Renderer::Capture() {
    Flush();
    // A window's frame is read from where it is kept (the whole frame, however it was drawn): the
    // back buffer, brought up to it without being shown, or the retained frame; or it is drawn
    // whole into the back buffer for the reading when it is kept nowhere.
    const bool direct = record_ && UseBackBuffer();
    if (direct) {
        UpdateBackBuffer();
        if (WindowHidden()) backValid_ = false;
    }
    const bool retained = record_ && !direct && UpdateRetained();
    if (record_ && !direct && !retained) {
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        record_->Replay(renderer_, nullptr);
        SDL_RenderSetLogicalSize(renderer_, config_.logicalWidth, config_.logicalHeight);
        // Where the back buffer keeps the frame, the window showing it stays as it was (the frame
        // drawn whole reads as it drawn in parts); elsewhere it must be sent again.
        if (!KeepWholeInBackBuffer()) presentedValid_ = false;
    }
    SDL_RenderFlush(renderer_);
    // Read the game area only: with letterboxing that is the viewport, in output pixels.
    const PixelRect vp = PixelViewport();
    SDL_Rect area{vp.x, vp.y, vp.w, vp.h};
    if (area.w <= 0 || area.h <= 0) return nullptr;
    // Reading with the logical scaling on would offset the rectangle again; read in raw pixels.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (retained) SDL_SetRenderTarget(renderer_, target_);
    std::vector<uint8_t> rgba(size_t(area.w) * area.h * 4);
    int rc = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, rgba.data(), area.w * 4);
    if (retained) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetLogicalSize(renderer_, config_.logicalWidth, config_.logicalHeight);
    if (clip_) {
        auto c = clip_;
        clip_.reset();
        SetClip(c);
    }
    if (rc != 0) {
        Log::Error(Str("cannot read the frame back: ", SDL_GetError()));
        return nullptr;
    }
    // The frame is opaque; some back ends leave the alpha channel undefined.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return Texture::FromRGBA(area.w, area.h, std::move(rgba));
}

bool Renderer::SavePNG(const std::string& path, std::string* error) {
    auto frame = Capture();
    if (!frame) {
        if (error) *error = "cannot read the frame back";
        return false;
    }
    return frame->SavePNG(path, error);
}

std::vector<Renderer::UploadedTexture> Renderer::UploadedTextures() const {
    std::vector<UploadedTexture> out;
    out.reserve(uploaded_.size());
    for (const Texture* t : uploaded_) out.push_back({t->name, t->width(), t->height()});
    std::sort(out.begin(), out.end(), [](const UploadedTexture& a, const UploadedTexture& b) {
        const int64_t sa = int64_t(a.width) * a.height, sb = int64_t(b.width) * b.height;
        return sa != sb ? sa > sb : a.name < b.name;
    });
    return out;
}

}  // namespace eng
