// One window frame's drawing commands as SDL would receive them, kept so that a frame equal to the
// one on screen is neither drawn nor presented, and a frame that differs from it in a few commands
// is drawn again only where they were or are (see FrameDamage.h).
//
// Commands are kept in output pixels (relative to the letterboxed game area), each with the clip it
// draws under and the pixels it can touch, and are replayed with SDL's scale at 1: a clip is then
// exactly the pixels it names, so a frame drawn in parts equals the frame drawn whole.
// A frame is equal when its commands, vertices, clips, output mapping and the contents of every
// texture it draws (their upload versions and filters) are; the comparison is by 64-bit hashes.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/media/render/FrameDamage.h"
#include "engine/media/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Where reference pixels land on the output: the game area in output pixels and the scale to it.
struct FrameMapping {
    int outputWidth = 0, outputHeight = 0;
    PixelRect viewport;
    float scaleX = 1, scaleY = 1;
    bool operator==(const FrameMapping&) const = default;
};

class FrameRecord {
public:
    void Begin(Rgba8 clear, const FrameMapping& mapping);
    void Fill(const Rect& r, Rgba8 color, int sdlBlend);
    void Clip(const std::optional<Rect>& clip);
    void Geometry(SDL_Texture* texture, uint64_t textureVersion, int textureFilter, int sdlBlend,
                  const std::vector<Vertex>& v, const std::vector<int>& indices);
    // The frame's identity, with the mapping it is drawn at.
    uint64_t Hash() const;
    const FrameMapping& mapping() const { return map_; }
    Rgba8 clearColor() const { return clear_; }

    // The game-area rectangles (at most `maxRects`) outside which this frame's pixels equal those
    // of `shown`; nullopt when they would cover more than `maxShare` of the area, or when the
    // clear colour or the mapping changed (then all is drawn). `cutsExactly`: the renderer clips a
    // drawing to exactly the pixels it would have drawn there unclipped (a GPU's scissor); SDL's
    // software renderer does not for stretched copies (it shifts their texels to the clip's edge),
    // so there the rectangles grow until no drawing straddles their edges.
    std::optional<std::vector<PixelRect>> DamageSince(const FrameRecord& shown, size_t maxRects,
                                                      double maxShare, bool cutsExactly) const;
    // Draws into the renderer's current target, whose scale must be 1 and logical size unset:
    // the whole frame (letterbox bars included) when `damage` is null, else only inside `damage`
    // (the rest of the target is left as it was).
    void Replay(SDL_Renderer* renderer, const std::vector<PixelRect>* damage) const;
    // Gives back the room the busiest frame recorded so far left in the buffers.
    void ShrinkToFit();
    // Keeps of `frame` what a later frame's damage is found against (its commands with their
    // clips, bounds and hashes, its mapping and clear colour), without the vertices it was drawn
    // with: the pixels of a kept frame are held where it was drawn. Such an outline is not replayed.
    void KeepOutlineOf(const FrameRecord& frame);

private:
    enum class Kind : uint8_t { Fill, Geometry };
    struct Command {
        Kind kind;
        int blend = 0;
        float fx = 0, fy = 0, fw = 0, fh = 0;  // Fill, output pixels
        Rgba8 color;
        SDL_Texture* texture = nullptr;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        PixelRect clip;    // the clip it draws under (the whole game area when none)
        PixelRect bounds;  // the pixels it can change, within its clip
        uint64_t key = 0;  // everything that decides its pixels
    };
    PixelRect Area() const { return {0, 0, map_.viewport.w, map_.viewport.h}; }
    // `queued`: indices SDL holds unsent since its last flush (see Replay).
    void Draw(SDL_Renderer* renderer, const Command& c, size_t& queued) const;

    Rgba8 clear_;
    FrameMapping map_;
    PixelRect clip_;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
