#pragma once
// Running the game in a window (or an offscreen one): the SDL event pump, focus, fullscreen, and
// frame pacing to Application::targetFrameRate on the real clock.
#include "engine/app/AppOptions.h"
#include "engine/app/FrameTimes.h"

namespace engine {

class Window;

// Opens the window and the services that need it; null (logged) when no window opens.
Window* OpenWindow(const AppOptions& options);
// Hands every pending SDL event to the window and the input; false once the user closed the window.
bool PumpEvents();
// Plays in the open window until it is closed or the game quits; `times`, when given, records the
// time of every frame.
void RunWindowed(FrameTimes* times = nullptr);

}  // namespace engine
