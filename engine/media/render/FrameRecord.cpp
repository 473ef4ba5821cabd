// Recording, hashing and replaying a window frame's SDL commands.
#include "engine/media/render/FrameRecord.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace eng {
namespace {

// FNV-1a over raw bytes: cheap next to drawing, and a frame's bytes are all that matter.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
};

}  // namespace

void FrameRecord::Begin(Rgba8 clear) {
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameRecord::Fill(const Rect& r, Rgba8 color, int sdlBlend) {
    Command c{Kind::Fill};
    c.rect = r;
    c.color = color;
    c.blend = sdlBlend;
    commands_.push_back(c);
}

void FrameRecord::Clip(const std::optional<Rect>& clip) {
    Command c{Kind::Clip};
    c.hasClip = clip.has_value();
    if (clip) c.rect = *clip;
    commands_.push_back(c);
}

void FrameRecord::Geometry(SDL_Texture* texture, uint64_t textureVersion, int sdlBlend,
                           const std::vector<Vertex>& v, const std::vector<int>& indices) {
    Command c{Kind::Geometry};
    c.texture = texture;
    c.version = textureVersion;
    c.blend = sdlBlend;
    c.firstVertex = vertices_.size();
    c.vertexCount = v.size();
    c.firstIndex = indices_.size();
    c.indexCount = indices.size();
    vertices_.insert(vertices_.end(), v.begin(), v.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(c);
}

uint64_t FrameRecord::Hash(int outputWidth, int outputHeight) const {
    Hasher h;
    h.Value(outputWidth);
    h.Value(outputHeight);
    h.Value(clear_);
    for (const Command& c : commands_) {
        h.Value(c.kind);
        h.Value(c.blend);
        h.Value(c.hasClip);
        h.Value(c.rect);
        h.Value(c.color);
        h.Value(c.texture);
        h.Value(c.version);
        h.Value(c.vertexCount);
        h.Value(c.indexCount);
    }
    h.Bytes(vertices_.data(), vertices_.size() * sizeof(Vertex));
    h.Bytes(indices_.data(), indices_.size() * sizeof(int));
    return h.h;
}

void FrameRecord::Replay(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer);
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::Fill: {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BlendMode(c.blend));
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_FRect fr{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
                SDL_RenderFillRectF(renderer, &fr);
                break;
            }
            case Kind::Clip: {
                if (!c.hasClip) {
                    SDL_RenderSetClipRect(renderer, nullptr);
                    break;
                }
                SDL_Rect r{int(std::floor(c.rect.x)), int(std::floor(c.rect.y)),
                           std::max(0, int(std::ceil(c.rect.w))), std::max(0, int(std::ceil(c.rect.h)))};
                SDL_RenderSetClipRect(renderer, &r);
                break;
            }
            case Kind::Geometry:
                if (c.texture)
                    SDL_SetTextureBlendMode(c.texture, SDL_BlendMode(c.blend));
                else
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BlendMode(c.blend));
                SDL_RenderGeometry(renderer, c.texture,
                                   reinterpret_cast<const SDL_Vertex*>(vertices_.data() + c.firstVertex),
                                   int(c.vertexCount), indices_.data() + c.firstIndex, int(c.indexCount));
                break;
        }
    }
}

}  // namespace eng
