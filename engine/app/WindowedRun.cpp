/*
 * Opens the window and drives the game loop against SDL's performance counter. Each pass of
 * RunWindowed pumps events first, then sleeps in the background, waits for the frame to fall due,
 * or runs one frame with the time measured since the last.
 */
#include "engine/app/WindowedRun.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/GameLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {

Window* OpenWindow(const AppOptions& options) {
    WindowOptions w;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    w.fullscreen = options.fullscreen;
    w.offscreen = options.offscreen;
    Window* window = Window::Open(w);
    if (!window)
        return nullptr;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window->sdlWindow(), &ww, &wh);
    // Both sizes are passed because window units and drawable pixels differ on high-density
    // displays.
    Input::SetScreenSize(
        {static_cast<float>(ww), static_cast<float>(wh)},
        {static_cast<float>(window->drawableWidth()), static_cast<float>(window->drawableHeight())});
    RenderSystem::Instance();
    // A player at the screen has a browser; an offscreen run has none to show.
    if (!options.offscreen)
        Application::SetUrlOpener([](const char* url) { return SDL_OpenURL(url) == 0; });
    return window;
}

bool PumpEvents() {
    Window* window = Window::Current();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Only notes the quit, so the rest of the queue is still handed on.
        if (e.type == SDL_QUIT)
            open = false;
        if (window)
            window->HandleEvent(e);
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat && window)
            window->ToggleFullscreen();
        // The isFocused tests skip a focus event that changes nothing, and an offscreen window is
        // not paused by focus at all.
        if (e.type == SDL_WINDOWEVENT && window && !window->offscreen()) {
            // Losing focus sends the game to the background, as a phone does; it pauses until back.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && Application::isFocused)
                World::BroadcastApplicationPause(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !Application::isFocused)
                World::BroadcastApplicationPause(false);
        }
        Input::HandleEvent(e);
    }
    return open;
}

void RunWindowed(FrameTimes* times) {
    GameLoop& loop = GameLoop::Instance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!Application::QuitRequested()) {
        if (!PumpEvents())
            break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        if (!Application::isFocused) {
            // In the background no time passes for the game.
            last = now;
            SDL_Delay(20);
            continue;
        }
        int target = Application::targetFrameRate;
        // A target of 60 gives 16.7 ms; zero or less gives 0, so no pass waits.
        double frame = target > 0 ? 1.0 / target : 0.0;
        if (dt < frame) {
            // Sleeps to 1 ms before the due time, since SDL_Delay can overrun: 10 ms left sleeps
            // 9. The remainder is spent looping, with `last` untouched so that dt keeps growing.
            double wait = frame - dt;
            if (wait > 0.002)
                SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
            continue;
        }
        last = now;
        // Recorded before the frame runs, so dt covers the previous one. If that frame switched
        // scenes, its long time opens the new scene's visit and is dropped there.
        if (times)
            times->Record(SceneManager::ActiveSceneName(), dt);
        loop.RunFrame(static_cast<float>(dt));
    }
}

}  // namespace engine
