// One window frame's drawing commands as SDL would receive them, kept so that a frame equal to the
// one on screen is neither drawn nor presented: while nothing moves the app redraws nothing.
//
// A frame is equal when its commands, vertices, clip rectangles, output size and the contents of
// every texture it draws (their upload versions) are; the comparison is by a 64-bit hash.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/media/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class FrameRecord {
public:
    void Begin(Rgba8 clear);
    void Fill(const Rect& r, Rgba8 color, int sdlBlend);
    void Clip(const std::optional<Rect>& clip);
    void Geometry(SDL_Texture* texture, uint64_t textureVersion, int sdlBlend, const std::vector<Vertex>& v,
                  const std::vector<int>& indices);
    // The frame's identity, with the output size it is drawn at.
    uint64_t Hash(int outputWidth, int outputHeight) const;
    // Sends the commands to SDL (into its back buffer; the caller presents).
    void Replay(SDL_Renderer* renderer) const;

private:
    enum class Kind : uint8_t { Fill, Clip, Geometry };
    struct Command {
        Kind kind;
        int blend = 0;
        Rect rect;  // Fill, Clip
        bool hasClip = false;
        Rgba8 color;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    Rgba8 clear_;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
