// A driver screenshot's pixels, RGBA, read back from the PNG the driver saved.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

namespace testsupport {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

// Saves a screenshot named `name` in the game's data folder and reads it (empty when unreadable).
inline Picture Screenshot(GameHarness& g, const std::string& name) {
    const std::string path = g.dataDir() + "/" + name + ".png";
    g.Ok("screenshot " + path);
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.rgba[static_cast<std::size_t>(y) * p.w * 4],
                    static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(p.w) * 4);
    SDL_FreeSurface(s);
    return p;
}

}  // namespace testsupport
