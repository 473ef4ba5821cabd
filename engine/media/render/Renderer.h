// The one drawing back end: batches textured triangles into few SDL_RenderGeometry calls, on a
// window or, headless, on an offscreen surface through SDL's software renderer. On the offscreen
// surface, geometry SDL draws slowly (turned triangles, texel-for-texel copies) is drawn by our own
// rasteriser (SoftTriangles.h); a window records its frame and presents only a changed one, drawn
// only where it changed (FrameRecord.h): straight into the window's back buffer where that keeps
// its pixels across a present (checked at the first frame, after a resize and a lost device),
// shown there in part where the platform can (SubBufferPresent.h); else into a retained frame
// copied to the window.
//
// All drawing is in reference pixels (logical size, 1080 x 1920 by default, origin top left,
// y down); SDL scales that to the window or surface and letterboxes to keep the aspect.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/render/FrameDamage.h"
#include "engine/media/render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace eng {

struct SoftTarget;
class FrameRecord;
class SubBufferPresent;

struct RendererConfig {
    SDL_Window* window = nullptr;  // nullptr: headless, an offscreen surface of width x height
    int width = 1080;              // headless surface size in pixels (smaller is faster)
    int height = 1920;
    int logicalWidth = 1080;  // the reference resolution everything is laid out in
    int logicalHeight = 1920;
    bool vsync = true;             // windowed only
    bool presentEachFrame = true;  // windowed: present at the end of every rendered frame
    // Windowed: draw changed parts straight into a back buffer that keeps its pixels (the
    // environment variable ENGINE_DIRECT_FRAME=0 turns it off as well).
    bool directFrame = true;
};

enum class BlendMode { Alpha, Additive };

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Rgba8 From(const Color& c);
};

// Layout matches SDL_Vertex so batches go to SDL without copying.
struct Vertex {
    Vec2 position;  // reference pixels
    Rgba8 color;
    Vec2 uv;  // [0, 1]
};

struct RenderStats {
    int geometryCalls = 0;  // SDL_RenderGeometry calls in the last frame
    int triangles = 0;
};

class Renderer {
public:
    // nullptr with `error` set when SDL cannot make a renderer.
    static std::unique_ptr<Renderer> Create(const RendererConfig& config, std::string* error = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Frees SDL's renderer now, while its window still exists (the owner of the window calls it
    // before closing the window); nothing may be drawn after.
    void Close();

    bool headless() const { return window_ == nullptr; }
    const RendererConfig& config() const { return config_; }
    Vec2 logicalSize() const { return {float(config_.logicalWidth), float(config_.logicalHeight)}; }
    // Pixels of the window (high-DPI aware) or the offscreen surface.
    void OutputSize(int& w, int& h) const;
    // Output pixels per reference pixel (the smaller axis when letterboxed).
    float pixelScale() const;
    // Drawing on the CPU (offscreen, or a window without a GPU): stretched copies cost several
    // times a texel-for-texel one there, so pictures are best drawn at the size they show.
    bool software() const { return software_; }
    // Texels per reference pixel worth rasterising art at: a GPU stretches for free, so a window
    // smaller than the reference size (a 540 x 960 desktop window shows a quarter of the texels)
    // needs no more than it shows, and the copies it holds take that much less memory. 1 on the
    // CPU (it resamples shapes to their drawn size) and at or above the reference size.
    float rasterScale() const;
    // Counts BeginFrame calls.
    int frameNumber() const { return frameNumber_; }

    // Clears the whole target (letterbox bars included).
    void BeginFrame(Color clear = Color::Black());
    // An axis-aligned rectangle in reference pixels (x, y: top-left corner).
    void FillRect(const Rect& r, Color c);
    // Restricts drawing to a rectangle in reference pixels; nullopt lifts it.
    void SetClip(const std::optional<Rect>& clip);
    // Triangles; `texture` may be null for plain coloured geometry. Indices are into `v`.
    void Draw(Texture* texture, const Vertex* v, size_t vertexCount, const int* indices, size_t indexCount,
              BlendMode blend = BlendMode::Alpha);
    // A quad from corners top-left, top-right, bottom-right, bottom-left.
    void DrawQuad(Texture* texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, const Color& tint,
                  BlendMode blend = BlendMode::Alpha);
    void Flush();
    void Present();
    // What the target shows, as an RGBA texture (its pixels top row first).
    std::shared_ptr<Texture> Capture();
    bool SavePNG(const std::string& path, std::string* error = nullptr);

    const RenderStats& stats() const { return lastStats_; }
    // Window frames sent to the screen, and those left out because the screen already showed them.
    int presentedFrames() const { return presentedFrames_; }
    int unchangedFrames() const { return unchangedFrames_; }
    // Of the frames drawn into the retained frame, those drawn only where they changed.
    int partialFrames() const { return partialFrames_; }
    // Of the frames presented, those shown by copying only their changed parts to the window.
    int partialPresents() const { return partialPresents_; }
    // Output pixels drawn again for the last frame that changed (the whole output when drawn whole).
    int64_t lastRedrawnPixels() const { return lastRedrawnPixels_; }
    // The next frame is drawn whole and presented even if unchanged (the window was uncovered or
    // resized).
    void Invalidate() {
        presentedValid_ = false;
        targetValid_ = false;
        backValid_ = false;
    }
    // Windows keep their frame and draw a changed frame only where it changed (on by default); off
    // draws every changed frame whole, straight into the window's back buffer.
    void SetRetainedFrame(bool on) { retainedFrame_ = on; }
    // Where the window's back buffer keeps its pixels across a present, the frame is kept there
    // (on by default); off keeps it in a retained texture copied to the window every frame.
    void SetDirectFrame(bool on);
    // Whether changed frames are drawn straight into the back buffer now (false until the first
    // windowed frame has checked that it keeps its pixels).
    bool directFrame() const;
    // Whether such frames are shown by copying only their changed parts to the window.
    bool presentsInPart() const;
    SDL_Renderer* sdl() const { return renderer_; }
    // Textures that hold a GPU copy now, largest first (what a scene leaves behind shows here).
    struct UploadedTexture {
        std::string name;
        int width = 0, height = 0;
    };
    std::vector<UploadedTexture> UploadedTextures() const;
    // Gives back the room the busiest frame so far left in the drawing buffers (a scene of many
    // meshes leaves megabytes): call once another scene has drawn, which regrows what it needs.
    void ReleaseSpareCapacity();

private:
    friend class Texture;
    Renderer();
    void Track(Texture* t) { uploaded_.insert(t); }
    void Untrack(Texture* t) { uploaded_.erase(t); }
    void FlushSoftware();
    void SnapToTexels(size_t fromIndex, size_t toIndex);
    struct TexelRect {
        int sx, sy, dx, dy, w, h;  // texels from (sx, sy) to pixels from (dx, dy), w x h
    };
    void RectCorners(size_t at, int& topLeft, int& bottomRight) const;
    bool OneToOne(size_t at, TexelRect& r) const;
    SoftTarget SoftwareTarget() const;  // the offscreen surface, for our rasteriser
    PixelRect PixelViewport() const;    // the game area in output pixels
    // Brings the retained frame up to the recorded one; false when the renderer has none.
    bool UpdateRetained();
    void ShowRetained();  // copies the retained frame to the window's back buffer
    // The parts of the frame that differ from `kept` (a frame drawn there earlier); nullopt: all.
    std::optional<std::vector<PixelRect>> DamageSince(const FrameRecord& kept) const;
    // Whether changed frames go straight into the back buffer, checking first that it keeps its
    // pixels when that is not known for this size.
    bool UseBackBuffer();
    bool WindowHidden() const;  // minimised or unmapped: SDL may skip drawing, and skips presents
    bool BackBufferKeepsPixels(Rgba8 near);  // presents two colours and reads the second back
    // Brings the back buffer up to the recorded frame; the game-area rectangles drawn again, or
    // nullopt when it was drawn whole.
    std::optional<std::vector<PixelRect>> UpdateBackBuffer();
    // Shows the back buffer: only the `changed` rectangles where the window showed its previous
    // frame and the platform can, else whole.
    void PresentBackBuffer(bool frontShowedBack, const std::optional<std::vector<PixelRect>>& changed);
    bool KeepWholeInBackBuffer();  // after the whole frame was drawn there; false: not kept
    void CountRedrawn(const std::optional<std::vector<PixelRect>>& damage);
    static int WatchResets(void* self, SDL_Event* event);

    RendererConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    int frameNumber_ = 0;
    std::unordered_set<Texture*> uploaded_;

    std::vector<Vertex> verts_;
    std::vector<int> indices_;
    Texture* batchTexture_ = nullptr;
    SDL_Texture* batchSdlTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
    std::optional<Rect> clip_;
    RenderStats stats_, lastStats_;
    // Windows record their frames and present only those that differ from the one on screen.
    std::unique_ptr<FrameRecord> record_;
    // The retained frame (a target texture of the output's size), the record it shows and its hash.
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    bool targetsUnsupported_ = false;
    std::unique_ptr<FrameRecord> retained_;
    uint64_t retainedHash_ = 0;
    bool targetValid_ = false;
    bool retainedFrame_ = true;
    // The back buffer as the kept frame: whether it keeps its pixels (checked at the output size
    // and the event count below), the record it holds and how that frame's parts are shown.
    enum class BackBuffer { Unchecked, Kept, Lost };
    BackBuffer backBuffer_ = BackBuffer::Unchecked;
    int checkedWidth_ = 0, checkedHeight_ = 0;
    int checkedResets_ = 0;
    std::atomic<int> resets_{0};  // SDL_RENDER_TARGETS_RESET and _DEVICE_RESET seen (any thread)
    bool directFrame_ = true;
    std::unique_ptr<FrameRecord> back_;
    uint64_t backHash_ = 0;
    bool backValid_ = false;
    std::unique_ptr<SubBufferPresent> subPresent_;
    uint64_t presentedHash_ = 0;
    bool presentedValid_ = false;
    int presentedFrames_ = 0, unchangedFrames_ = 0, partialFrames_ = 0, partialPresents_ = 0;
    int64_t lastRedrawnPixels_ = 0;
};

}  // namespace eng
