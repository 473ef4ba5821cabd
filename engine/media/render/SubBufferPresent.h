// Showing only some rectangles of a window's back buffer, where the platform can: Mesa's
// GLX_MESA_copy_sub_buffer (GL windows on X11) copies them to the window without a swap, so a
// frame that changed in a small area costs that area to show. The GLX entry points are fetched at
// run time through SDL_GL_GetProcAddress: nothing more is linked, and elsewhere (EGL, Wayland,
// Android, SDL's software renderer or dummy driver) Find answers nullptr and frames are swapped whole.
#pragma once
#include <memory>
#include <vector>

#include "engine/media/render/FrameDamage.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class SubBufferPresent {
public:
    // For a renderer drawing through GLX that offers the extension; nullptr anywhere else.
    static std::unique_ptr<SubBufferPresent> Find(SDL_Window* window, SDL_Renderer* renderer);
    ~SubBufferPresent();

    // Copies these rectangles (output pixels, origin top left) of the back buffer to the window.
    // The renderer's queued drawing is sent first. False when the GL context is not this one's any
    // more: the caller presents whole instead.
    bool Present(const std::vector<PixelRect>& rects, int outputHeight);

private:
    struct Gl;
    explicit SubBufferPresent(SDL_Renderer* renderer, std::unique_ptr<Gl> gl);
    SDL_Renderer* renderer_;
    std::unique_ptr<Gl> gl_;
};

}  // namespace eng
