#pragma once
// The SDL2 window with its OpenGL 3.3 core context. Resizable, high-DPI aware (Screen holds the
// drawable size, not the window size), fullscreen on demand. Offscreen mode uses SDL's "offscreen"
// video driver (EGL, no X server), for screenshots in tests and benchmarks.
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Rotorfall";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;
    bool vsync = false;
    // An OpenGL ES 3.0 context in place of desktop 3.3 core (the phone's API; tests check the shaders
    // against it).
    bool gles = false;
};

class Window {
public:
    // Opens the window and makes its context current; null (logged) when no window or context opens.
    static Window* Open(const WindowOptions& options);
    // The open window, or null.
    static Window* Current() { return _current; }
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Closes the window and its context (GL resources of meshes and textures become stale).
    static void Close();

    int drawableWidth() const { return _drawableWidth; }
    int drawableHeight() const { return _drawableHeight; }
    bool offscreen() const { return _offscreen; }
    bool fullscreen() const { return _fullscreen; }
    SDL_Window* sdlWindow() const { return _window; }

    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!_fullscreen); }
    // Re-reads the drawable size into Screen; called at the start of every frame.
    void RefreshSize();
    // Lets the window react to its own events (size changes); the event pump of the app passes
    // every event here. True when the event was a window event.
    bool HandleEvent(const SDL_Event& event);
    void Swap();

private:
    Window() = default;
    static inline Window* _current = nullptr;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    bool _offscreen = false;
    bool _fullscreen = false;
};

}  // namespace engine
