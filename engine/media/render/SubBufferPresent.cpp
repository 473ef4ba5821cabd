// GLX_MESA_copy_sub_buffer through SDL_GL_GetProcAddress: no GLX or X11 header, nothing linked.
// GLX types are passed as what they are underneath (Display* and GLXContext are pointers, a
// GLXDrawable an X id).
#include "engine/media/render/SubBufferPresent.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kGlxScreen = 0x800C;  // GLX_SCREEN, for glXQueryContext
constexpr int kGlxSuccess = 0;

bool HasWord(const char* list, const char* word) {
    if (!list) return false;
    const size_t n = std::strlen(word);
    for (const char* p = list; (p = std::strstr(p, word)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}
}  // namespace

struct SubBufferPresent::Gl {
    void* (*getCurrentDisplay)() = nullptr;
    unsigned long (*getCurrentDrawable)() = nullptr;
    void* (*getCurrentContext)() = nullptr;
    void (*copySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;
    void* context = nullptr;  // the renderer's, when found
};

SubBufferPresent::SubBufferPresent(SDL_Renderer* renderer, std::unique_ptr<Gl> gl)
    : renderer_(renderer), gl_(std::move(gl)) {}
SubBufferPresent::~SubBufferPresent() = default;

std::unique_ptr<SubBufferPresent> SubBufferPresent::Find(SDL_Window* window, SDL_Renderer* renderer) {
    const char* video = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info;
    if (!window || !renderer || !video || std::strcmp(video, "x11") != 0 ||
        (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0 || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return nullptr;
    auto gl = std::make_unique<Gl>();
    auto fetch = [](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
        return fn != nullptr;
    };
    const char* (*queryExtensions)(void*, int) = nullptr;
    int (*queryContext)(void*, void*, int, int*) = nullptr;
    if (!fetch(gl->getCurrentDisplay, "glXGetCurrentDisplay") ||
        !fetch(gl->getCurrentDrawable, "glXGetCurrentDrawable") ||
        !fetch(gl->getCurrentContext, "glXGetCurrentContext") ||
        !fetch(queryExtensions, "glXQueryExtensionsString") || !fetch(queryContext, "glXQueryContext"))
        return nullptr;
    // SDL makes the renderer's context current as it draws; a flush of nothing still leaves it so.
    SDL_RenderFlush(renderer);
    void* display = gl->getCurrentDisplay();
    gl->context = gl->getCurrentContext();
    int screen = 0;
    if (!display || !gl->context || queryContext(display, gl->context, kGlxScreen, &screen) != kGlxSuccess)
        return nullptr;  // drawing through EGL, or no context
    if (!HasWord(queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer")) return nullptr;
    if (!fetch(gl->copySubBuffer, "glXCopySubBufferMESA")) return nullptr;
    Log::Info("frames that change in part are shown in part (GLX_MESA_copy_sub_buffer)");
    return std::unique_ptr<SubBufferPresent>(new SubBufferPresent(renderer, std::move(gl)));
}

bool SubBufferPresent::Present(const std::vector<PixelRect>& rects, int outputHeight) {
    SDL_RenderFlush(renderer_);
    if (gl_->getCurrentContext() != gl_->context) return false;
    void* display = gl_->getCurrentDisplay();
    const unsigned long drawable = gl_->getCurrentDrawable();
    if (!display || !drawable) return false;
    // GL counts rows from the bottom. The copy flushes the context's drawing first.
    for (const PixelRect& r : rects)
        if (!r.empty()) gl_->copySubBuffer(display, drawable, r.x, outputHeight - r.y - r.h, r.w, r.h);
    return true;
}

}  // namespace eng
