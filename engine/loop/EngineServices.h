#pragma once
// The engine's services and the order they run in within each phase of a frame, written down once.
// The phases themselves are GameLoop::RunFrame's; this is who runs in them, and in what order.
//
// Global services, in this order in every phase:
//   1. Input            OnInput: this frame's keys, pointers, look and controllers from the queued events
//   2. RenderSystem     OnInput: the window's size; OnCameras: camera brains, then particles; OnDraw
//   3. the game's own   given to Install, in the game's order (a bot at the controls acts on this
//                       frame's input before the interface delivers this frame's pointers)
//   4. UiEventSystem    OnInput: canvases laid out, then pointer events delivered to the interface
//   5. TweenManager     OnAfterRoutines: tweens advanced; OnReset: every tween killed
//   6. AudioDevice      OnEndOfFrame: sources follow their voices
// Then the services of the active scene, then those of the persistent scene, each scene's in this
// order:
//   1. PoolManager      OnAfterRoutines: delayed returns to the pools
//   2. PhysicsWorld     OnFixedStep: the physics step; OnFixedCallbacks: contacts and triggers
//   3. AnimationSystem  OnAfterUpdate: animators and baked animators sampled
//   4. NavMeshWorld     OnAfterUpdate: the crowd stepped, agents' transforms set
// The render system's overlays, drawn after the world in this order: UiRenderer (the canvases).
//
// Nothing joins these lists on first use: the application installs them at start-up, before any
// scene exists, and so does every test fixture that runs frames.
#include <vector>

#include "engine/core/FrameHooks.h"

namespace engine {

class EngineServices {
public:
    // Sets the loop's global services, every new scene's services and the render overlays from the
    // lists above; `game` fills place 3. Installing again replaces the lists (tests); scenes that
    // exist keep the services they were made with.
    static void Install(std::vector<FrameHooks*> game = {});
};

}  // namespace engine
