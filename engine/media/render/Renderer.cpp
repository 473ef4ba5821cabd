// SDL_Renderer set-up (window or offscreen surface), triangle batching, read-back and PNG saving.
#include "engine/media/render/Renderer.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/media/render/ClipGeometry.h"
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
    SDL_RenderSetLogicalSize(r->renderer_, config.logicalWidth, config.logicalHeight);
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    // SDL frees every texture with its renderer; make ours forget their handles first.
    for (Texture* t : uploaded_) t->ForgetGpu();
    uploaded_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::OutputSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
}

void Renderer::BeginFrame(Color clear) {
    verts_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchSdlTexture_ = nullptr;
    lastStats_ = stats_;
    stats_ = {};
    SetClip(std::nullopt);
    Rgba8 c = Rgba8::From(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Renderer::FillRect(const Rect& r, Color c) {
    Flush();
    Rgba8 k = Rgba8::From(c);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    if (batchSdlTexture_)
        SDL_SetTextureBlendMode(batchSdlTexture_, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, batchSdlTexture_, reinterpret_cast<const SDL_Vertex*>(verts_.data()),
                       static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()));
    stats_.geometryCalls++;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    verts_.clear();
    indices_.clear();
}

void Renderer::Present() {
    Flush();
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

std::shared_ptr<Texture> Renderer::Capture() {
    Flush();
    SDL_RenderFlush(renderer_);
    // Read the game area only: with letterboxing that is the viewport, in output pixels.
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect area{int(std::lround(vp.x * sx)), int(std::lround(vp.y * sy)), int(std::lround(vp.w * sx)),
                  int(std::lround(vp.h * sy))};
    int ow = 0, oh = 0;
    OutputSize(ow, oh);
    area.w = std::min(area.w, ow - area.x);
    area.h = std::min(area.h, oh - area.y);
    if (area.w <= 0 || area.h <= 0) return nullptr;
    // Reading with the logical scaling on would offset the rectangle again; read in raw pixels.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    std::vector<uint8_t> rgba(size_t(area.w) * area.h * 4);
    int rc = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, rgba.data(), area.w * 4);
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

}  // namespace eng
