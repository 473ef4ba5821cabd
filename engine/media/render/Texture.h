// An RGBA image kept on the CPU (for pixel reads and writes) and uploaded to the renderer on use.
// A texture that can make its pixels again (a rasterised shape) lets them go once a GPU renderer
// holds its copy, and makes them anew when they are read or must be uploaded again.
//
// Pixel access follows the usual game convention: GetPixel(x, y) counts y from the bottom row.
// Raw storage (pixels()) is top row first, 4 bytes per pixel in R, G, B, A order, straight alpha.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Texture;

namespace eng {

class Renderer;

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    Texture(int width, int height, Color fill = Color::Clear());
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::Clear());
    // From straight-alpha RGBA bytes, top row first; nullptr when the size does not match.
    static std::shared_ptr<Texture> FromRGBA(int width, int height, std::vector<uint8_t> rgba);
    // PNG (or any format SDL_image reads); nullptr with `error` set when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    // y from the bottom row; reads outside the image return clear.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);  // outside the image: ignored
    // Bilinear read at normalised coordinates (u right, v up), clamped to the edges.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;              // bottom row first, like GetPixel
    void SetPixels(const std::vector<Color>& colors);  // bottom row first; size must match
    void Fill(Color c);
    // Writes made through SetPixel reach the screen after Apply (or at the next draw anyway).
    void Apply() { dirty_ = true; }

    const std::vector<uint8_t>& pixels() const {
        EnsurePixels();
        return rgba_;
    }
    std::vector<uint8_t>& mutablePixels() {
        Edit();
        dirty_ = true;
        return rgba_;
    }
    // All pixels at once (top row first, size must match; false and unchanged otherwise), with the
    // source that makes them again (may be empty): the old ones are never made just to be overwritten.
    bool ReplacePixels(std::vector<uint8_t> rgba, std::function<std::vector<uint8_t>()> restore = {});

    // `restore` makes these pixels again; with it, an upload to a GPU renderer frees the CPU copy. A write
    // to the pixels forgets it (they are then the only copy).
    void SetPixelSource(std::function<std::vector<uint8_t>()> restore) { restore_ = std::move(restore); }
    bool pixelsResident() const { return !released_; }
    // Frees the CPU copy now when a pixel source can make it again; false (and kept) otherwise.
    bool ReleasePixels();

    bool SavePNG(const std::string& path, std::string* error = nullptr) const;

    // The renderer's copy, created or refreshed when the CPU pixels changed.
    SDL_Texture* Upload(Renderer& renderer);

private:
    friend class Renderer;
    void ForgetGpu() {
        gpu_ = nullptr;
        gpuOwner_ = nullptr;
    }
    void EnsurePixels() const;
    void Edit() {
        EnsurePixels();
        restore_ = nullptr;
    }
    int width_, height_;
    mutable std::vector<uint8_t> rgba_;
    mutable bool released_ = false;
    std::function<std::vector<uint8_t>()> restore_;
    bool dirty_ = true;
    SDL_Texture* gpu_ = nullptr;
    Renderer* gpuOwner_ = nullptr;
    FilterMode uploadedFilter_ = FilterMode::Bilinear;
    bool opaque_ = false;   // every texel's alpha is 255, as of the last upload
    uint64_t version_ = 0;  // changes with every upload of new pixels (unique across textures)
    // Per 16 x 16 block of texels (rows of ceil(width / 16)): 1 where every alpha is 0, so the
    // software rasteriser can skip a turned shape's empty margins without reading them.
    std::vector<uint8_t> emptyBlocks_;
    void ScanAlpha();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
