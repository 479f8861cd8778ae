/*
 * Opens the one SDL window with its GL context, and keeps Screen and GlDevice informed of its size
 * and its context. Open goes through video driver, context attributes, window and context in that
 * order, since SDL reads each setting at a later step. Size changes come in through HandleEvent,
 * SetFullscreen or a direct call, and all end in RefreshSize. Close destroys the window, after
 * which Open can make another.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Screen.h"

namespace engine {

Window* Window::Open(const WindowOptions& options) {
    // A second call returns the open window and ignores its options.
    if (_current)
        return _current;
    // SDL reads this variable when video starts, so it must be set before the init below.
    if (options.offscreen)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Mesa's software rasteriser filters between mip levels only near where one gives way to the
    // next and picks the level from a cheaper estimate of the texture's footprint, as graphics
    // hardware does: surfaces with mipmapped textures cost it markedly less, with no difference one can see.
    // Read when the driver loads; a value set in the environment wins; other drivers ignore it.
    setenv("GALLIVM_PERF", "brilinear,rho_approx", 0);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("window: SDL video init failed: {}", SDL_GetError());
        return nullptr;
    }
    // These attributes apply to windows and contexts created after them, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!sdlWindow) {
        Log::Error("window: cannot create a {}x{} window: {}", options.width, options.height, SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) {
        Log::Error("window: no {} context: {}", options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core",
                   SDL_GetError());
        SDL_DestroyWindow(sdlWindow);
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    auto* window = new Window();
    window->_window = sdlWindow;
    window->_context = context;
    window->_offscreen = options.offscreen;
    window->_fullscreen = options.fullscreen;
    _current = window;
    GlDevice::ContextCreated();
    window->RefreshSize();
    Screen::SetFullScreenFlag(options.fullscreen);
    Log::Info("window: {} {}x{} drawable, {} on {} ({})", SDL_GetCurrentVideoDriver(), window->_drawableWidth,
              window->_drawableHeight, reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              options.offscreen ? "offscreen" : "on screen");
    return window;
}

Window::~Window() {
    // Told while the context still exists; then the context goes before the window it draws to.
    GlDevice::ContextLost();
    if (_context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window)
        SDL_DestroyWindow(_window);
}

void Window::Close() {
    delete _current;
    _current = nullptr;
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == _fullscreen)
        return;
    // The flags change only after SDL has switched, so a failure leaves them at the mode still in
    // use.
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn("window: fullscreen switch failed: {}", SDL_GetError());
        return;
    }
    _fullscreen = fullscreen;
    Screen::SetFullScreenFlag(fullscreen);
    RefreshSize();
}

// The drawable counts pixels, the window size screen units: 1280 x 720 may be 2560 x 1440 here on
// a high-DPI display.
void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    Screen::SetSize(_drawableWidth, _drawableHeight);
}

bool Window::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT)
        return false;
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
        RefreshSize();
    return true;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine
