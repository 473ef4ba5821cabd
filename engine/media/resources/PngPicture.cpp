// PNG signature and header checks, then SDL_image's PNG decoder on the bytes in memory.
#include "engine/media/resources/PngPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/media/render/SurfaceConvert.h"
#include "engine/media/render/Texture.h"
#include "engine/media/resources/Resources.h"

namespace eng {

namespace {
// Turns PNG bytes or files into textures, refusing bad input in order of cost: file size,
// signature and header, stated dimensions, and only then the full decode. Each refusal puts a
// reason in the caller's error text. A finished texture also gets a function that repeats the
// decode from a kept copy of the bytes.
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, IHDR length and type, width, height: the first 24 bytes of every PNG.
constexpr std::size_t kHeaderBytes = 24;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    // PNG stores the high byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080. The casts keep a high
    // byte of 0x80 or more from being shifted into the sign bit of an int.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

// Returns false so that a refusal can be written as one expression; callers may pass a null error
// when they don't want the reason.
bool No(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// SDL_image's decode of bytes already checked; null when they do not decode to `size`, with
// *damaged when they do not decode at all.
std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, PngSize size,
                                bool* damaged = nullptr) {
    // The stream reads straight from the vector's memory, so bytes must stay unchanged until the
    // decode is over.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not the decode
    // worked.
    if (rw) SDL_RWclose(rw);
    if (damaged) *damaged = !surface;
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture;
    if (surface->w == size.width && surface->h == size.height) texture = TextureFromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}
}  // namespace

std::optional<PngSize> ReadPngSize(const std::uint8_t* data, std::size_t size, std::string* error) {
    // The length test must come first: it keeps the comparison and the header reads below, which
    // reach byte 23, inside the data.
    if (size < kHeaderBytes || std::memcmp(data, kSignature.data(), kSignature.size()) != 0) {
        No(error, "not a PNG file");
        return std::nullopt;
    }
    // The IHDR chunk must come first in a PNG, and its data is 13 bytes long.
    if (BigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        No(error, "a PNG file without its IHDR header");
        return std::nullopt;
    }
    const std::uint32_t w = BigEndian32(data + 16), h = BigEndian32(data + 20);
    // The upper bound is the PNG format's own limit and also makes the casts to int below
    // lossless.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        No(error,
           "a PNG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels, which holds no picture");
        return std::nullopt;
    }
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

std::shared_ptr<Texture> DecodePng(const std::vector<std::uint8_t>& bytes, int maxSide, std::string* error) {
    const std::optional<PngSize> size = ReadPngSize(bytes.data(), bytes.size(), error);
    if (!size) return nullptr;
    if (size->width > maxSide || size->height > maxSide) {
        No(error, "a picture of " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                      " pixels, over the limit of " + std::to_string(maxSide) + " pixels a side");
        return nullptr;
    }
    bool damaged = false;
    std::shared_ptr<Texture> texture = Decode(bytes, *size, &damaged);
    if (!texture) {
        // With no surface at all the library's message explains why; otherwise a surface came out
        // but gave no texture of the size in the header.
        No(error, damaged ? std::string("a damaged PNG (") + IMG_GetError() + ")"
                          : std::string("a PNG that did not decode to its stated size"));
        return nullptr;
    }
    // The file's bytes are a fraction of its pixels: kept, they decode again when the pixels are
    // read after a GPU renderer took the only decoded copy.
    texture->SetPixelSource([kept = std::make_shared<const std::vector<std::uint8_t>>(bytes), sz = *size] {
        // This runs later, on demand, so it has no error text to fill; a failed decode shows as an
        // empty pixel list.
        auto again = Decode(*kept, sz);
        return again ? again->pixels() : std::vector<std::uint8_t>();
    });
    return texture;
}

std::shared_ptr<Texture> LoadPngFile(const std::string& path, int maxSide, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        No(error, "a file that cannot be read (" + ec.message() + ")");
        return nullptr;
    }
    // The limit is applied before the buffer is allocated, so an oversized file costs no memory.
    if (size > Resources::kMaxResourceBytes) {
        No(error, "a file too large to be a picture (" + std::to_string(size) + " bytes)");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // A read that ends short of size counts as a failure, which covers a file that shrank after it
    // was measured.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        No(error, "a file that cannot be read");
        return nullptr;
    }
    auto texture = DecodePng(bytes, maxSide, error);
    if (texture) texture->name = path;
    return texture;
}

}  // namespace eng
