// CPU pixel storage, PNG load/save and lazy upload of textures.
#include "engine/media/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/media/render/Renderer.h"
#include "engine/media/render/SurfaceConvert.h"

namespace eng {
namespace {
// Keeps an image as RGBA bytes, converts it to and from files and SDL surfaces, and hands a
// renderer an up-to-date copy. Three pieces of state tie the methods together: dirty_ marks pixels
// the GPU copy lacks, released_ says the bytes were freed, and restore_ can make them again. Code
// touching rgba_ must therefore pass through EnsurePixels, or through Edit when writing, which
// also drops restore_ because it would bring back the old image. Upload clears dirty_ and, for a
// GPU renderer, releases the bytes if it can.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

// Negative sizes become 0, giving an empty image. rgba_ is sized from the members, which are
// declared before it and so already set.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), rgba_(size_t(width_) * height_ * 4) {
    Fill(fill);
}

Texture::~Texture() {
    // Both are null once ForgetGpu has run, and then there is nothing left to destroy here.
    if (gpu_ && gpuOwner_) {
        gpuOwner_->Untrack(this);
        SDL_DestroyTexture(gpu_);
    }
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::FromRGBA(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4) return nullptr;
    // Starting at 0 x 0 avoids allocating and filling a buffer that the moved-in bytes would
    // replace at once.
    auto t = std::make_shared<Texture>(0, 0);
    t->width_ = width;
    t->height_ = height;
    t->rgba_ = std::move(rgba);
    return t;
}

namespace {
// Any format SDL_image reads, from bytes in memory.
std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close `rw` itself, whether or not decoding succeeds.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return nullptr;
    auto t = TextureFromSurface(s);
    SDL_FreeSurface(s);
    return t;
}
}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) bytes.clear();
    // Empty input skips the decoder, so the message below does not quote an unrelated SDL_image
    // error.
    auto t = bytes.empty() ? nullptr : DecodeImage(bytes);
    if (!t) {
        if (error)
            *error = Str("cannot read image ", path, ": ",
                         bytes.empty() ? "no bytes could be read" : IMG_GetError());
        return nullptr;
    }
    t->name = path;
    // The file's bytes decode again if the pixels are read after a GPU took the only decoded copy
    // (they are kept rather than read again: the file may change meanwhile).
    t->SetPixelSource([kept = std::make_shared<const std::vector<uint8_t>>(std::move(bytes))] {
        // The bytes sit behind a shared_ptr, so copying the function does not copy the file. A
        // failed decode returns an empty vector, which EnsurePixels turns into clear pixels.
        auto again = DecodeImage(*kept);
        return again ? again->pixels() : std::vector<uint8_t>();
    });
    return t;
}

bool Texture::ReleasePixels() {
    if (!restore_) return false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(rgba_);
    released_ = true;
    return true;
}

bool Texture::ReplacePixels(std::vector<uint8_t> rgba, std::function<std::vector<uint8_t>()> restore) {
    // The size check comes first, so a mismatch leaves pixels, source and flags as they were.
    if (rgba.size() != size_t(width_) * height_ * 4) return false;
    rgba_ = std::move(rgba);
    released_ = false;
    // With an empty `restore` the new pixels are the only copy, and ReleasePixels will refuse to
    // free them.
    restore_ = std::move(restore);
    dirty_ = true;
    return true;
}

// Const because readers call it; the members it changes are mutable. restore_ is kept, so the
// pixels can be released again after a read.
void Texture::EnsurePixels() const {
    if (!released_) return;
    released_ = false;
    std::vector<uint8_t> again = restore_ ? restore_() : std::vector<uint8_t>();
    // A result of the wrong size is replaced by transparent black, so rgba_ matches the dimensions
    // and the indexing elsewhere stays in range.
    rgba_ = again.size() == size_t(width_) * height_ * 4 ? std::move(again)
                                                         : std::vector<uint8_t>(size_t(width_) * height_ * 4);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    EnsurePixels();
    // Flips y, as storage is top row first: in a texture 4 high, y = 0 reads stored row 3.
    const uint8_t* p = &rgba_[(size_t(height_ - 1 - y) * width_ + x) * 4];
    return Color::RGB8(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Must come before the pointer below is taken, since remaking released pixels replaces the
    // buffer. Writes outside the image have already returned and so keep the pixel source.
    Edit();
    uint8_t* p = &rgba_[(size_t(height_ - 1 - y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    dirty_ = true;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color::Clear();
    // The half texel moves from edges to centres: u = 0.5 on a width of 4 gives 1.5, an even mix
    // of columns 1 and 2. The clamp repeats the border texels beyond the outer centres.
    float fx = std::clamp(u * width_ - 0.5f, 0.0f, float(width_ - 1));
    float fy = std::clamp(v * height_ - 0.5f, 0.0f, float(height_ - 1));
    int x0 = int(fx), y0 = int(fy);
    int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    float tx = fx - x0, ty = fy - y0;
    // y counts upwards here, so y1 is the upper row.
    Color top = Lerp(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    Color bottom = Lerp(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    return Lerp(bottom, top, ty);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> out;
    out.reserve(size_t(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

void Texture::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != size_t(width_) * height_) {
        Log::Error(Str("SetPixels: ", colors.size(), " colours for a ", width_, "x", height_, " texture"));
        return;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, colors[size_t(y) * width_ + x]);
}

void Texture::Fill(Color c) {
    // Needed even though every pixel is overwritten: released storage is empty, and the loop below
    // runs over its size.
    Edit();
    uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < rgba_.size(); i += 4) std::memcpy(&rgba_[i], px, 4);
    dirty_ = true;
}

bool Texture::SavePNG(const std::string& path, std::string* error) const {
    EnsurePixels();
    return SaveRGBAAsPNG(rgba_.data(), width_, height_, path, error);
}

namespace {
constexpr size_t kKeptScratchBytes = size_t(1) << 20;
}

// Returns a texture this object owns, or null for an empty image or a failed creation. Only one
// renderer's copy is held at a time, so alternating between two renderers recreates it on each
// switch.
SDL_Texture* Texture::Upload(Renderer& renderer) {
    if (width_ == 0 || height_ == 0) return nullptr;
    if (gpuOwner_ != &renderer) {
        if (gpu_ && gpuOwner_) {
            gpuOwner_->Untrack(this);
            SDL_DestroyTexture(gpu_);
        }
        // ARGB8888 matches the offscreen surface, which lets SDL use its fast blending blitters; a GPU
        // takes our RGBA bytes as they are, without a converted copy beside them.
        gpu_ = SDL_CreateTexture(renderer.sdl(),
                                 renderer.software() ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
                                 SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!gpu_) {
            // With no owner recorded, the next call tries to create the texture again.
            gpuOwner_ = nullptr;
            Log::Error(Str("cannot create a ", width_, "x", height_, " texture: ", SDL_GetError()));
            return nullptr;
        }
        gpuOwner_ = &renderer;
        renderer.Track(this);
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        // Set to the mode that is not wanted, so the comparison below differs and the scale mode
        // is applied to the new texture.
        uploadedFilter_ =
            filterMode == FilterMode::Point ? FilterMode::Bilinear : FilterMode::Point;  // force set
        // The new GPU texture has no content yet, even if the pixels have not changed since the
        // last upload.
        dirty_ = true;
    }
    if (uploadedFilter_ != filterMode) {
        SDL_SetTextureScaleMode(gpu_,
                                filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        uploadedFilter_ = filterMode;
    }
    if (dirty_) {
        // The bytes may have been freed after an earlier upload, for example when the renderer has
        // changed since.
        EnsurePixels();
        if (renderer.software()) {
            static thread_local std::vector<uint8_t> argb;
            argb.resize(rgba_.size());
            SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, rgba_.data(), width_ * 4,
                              SDL_PIXELFORMAT_ARGB8888, argb.data(), width_ * 4);
            SDL_UpdateTexture(gpu_, nullptr, argb.data(), width_ * 4);
            // The scratch copy of a large texture is not kept for the rest of the run.
            if (argb.capacity() > kKeptScratchBytes) std::vector<uint8_t>().swap(argb);
        } else {
            SDL_UpdateTexture(gpu_, nullptr, rgba_.data(), width_ * 4);
        }
        dirty_ = false;
        static uint64_t uploads = 0;
        // The counter is shared by all textures and starts at 1, so 0 means not uploaded yet.
        version_ = ++uploads;
        // Reads rgba_, so it has to run before the pixels are released below.
        ScanAlpha();
        // A GPU renderer keeps its own copy; ours can be made again when it is needed. (Drawing on
        // the CPU reads ours: shapes are resampled from it to their drawn size.)
        if (!renderer.software()) ReleasePixels();
    }
    return gpu_;
}

// Starts from "all empty" and "opaque" and lets single texels disprove either. Sizes round up: 20
// x 20 gives 2 x 2 blocks, the right and bottom ones only partly covered. The pixels must be
// resident.
void Texture::ScanAlpha() {
    constexpr int kBlock = 16;
    const int bw = (width_ + kBlock - 1) / kBlock, bh = (height_ + kBlock - 1) / kBlock;
    emptyBlocks_.assign(size_t(bw) * bh, 1);
    opaque_ = true;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = &rgba_[size_t(y) * width_ * 4];
        uint8_t* blocks = &emptyBlocks_[size_t(y / kBlock) * bw];
        for (int x = 0; x < width_; ++x) {
            uint8_t a = row[x * 4 + 3];
            if (a != 0) blocks[x / kBlock] = 0;
            if (a != 255) opaque_ = false;
        }
    }
}

// ---- SDL surface conversions ----

std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;  // no pixels, no texture
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!conv) return nullptr;
    std::vector<uint8_t> rgba(size_t(conv->w) * conv->h * 4);
    SDL_LockSurface(conv);
    // Copied row by row because SDL may pad rows, making pitch larger than width * 4.
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(&rgba[size_t(y) * conv->w * 4],
                    static_cast<uint8_t*>(conv->pixels) + size_t(y) * conv->pitch, size_t(conv->w) * 4);
    SDL_UnlockSurface(conv);
    int w = conv->w, h = conv->h;
    SDL_FreeSurface(conv);
    return Texture::FromRGBA(w, h, std::move(rgba));
}

bool SaveRGBAAsPNG(const uint8_t* rgba, int width, int height, const std::string& path, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "empty image";
        return false;
    }
    // The surface borrows `rgba` instead of copying it, so the bytes must outlive it. Freeing the
    // surface leaves them alone; the cast is there because SDL takes a non-const pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = Str("cannot write ", path, ": ", IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
