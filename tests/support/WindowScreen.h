// What an X11 window shows on its screen, read from the X server (XGetImage, loaded at run time):
// GL's front buffer cannot be read under Mesa's CPU drivers, so a test of what reaches the screen
// asks the server. Empty where the window is not an X11 one.
#pragma once
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <vector>

namespace testsupport {

inline std::vector<uint8_t> ReadWindowScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return {};
    static void* lib = SDL_LoadObject("libX11.so.6");
    using GetImage = XImage* (*)(::Display*, ::Drawable, int, int, unsigned, unsigned, unsigned long, int);
    auto getImage = lib ? reinterpret_cast<GetImage>(SDL_LoadFunction(lib, "XGetImage")) : nullptr;
    if (!getImage) return {};
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    XImage* image =
        getImage(wm.info.x11.display, wm.info.x11.window, 0, 0, unsigned(w), unsigned(h), ~0ul, ZPixmap);
    if (!image) return {};
    std::vector<uint8_t> rgba;
    if (image->bits_per_pixel == 32) {
        rgba.resize(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t p =
                    *reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line + x * 4);
                uint8_t* o = &rgba[(size_t(y) * w + x) * 4];
                o[0] = uint8_t(p >> 16), o[1] = uint8_t(p >> 8), o[2] = uint8_t(p), o[3] = 255;
            }
    }
    image->f.destroy_image(image);  // XDestroyImage, without Xutil.h
    return rgba;
#else
    (void)window;
    return {};
#endif
}

}  // namespace testsupport
