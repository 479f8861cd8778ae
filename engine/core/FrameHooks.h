#pragma once
// What an engine service (physics, navigation, tweens, input, rendering...) does in each phase of the
// frame. The main loop (engine/loop GameLoop::RunFrame) owns the order and calls these; a service
// fills in only the phases it needs. Which services run, and in what order, is the fixed list of
// engine/loop/EngineServices.h: global ones in the GameLoop, per-scene ones made with each Scene.
namespace engine {

class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    // 1. Input events (pointer events reach UI handlers and behaviours here).
    virtual void OnInput() {}
    // 2. After every behaviour's FixedUpdate of one fixed step: the physics step...
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // ...then contact and trigger callbacks of that step.
    virtual void OnFixedCallbacks() {}
    // 3b. After every Update (navigation agents, animators).
    virtual void OnAfterUpdate() {}
    // 4. After routines: tweens and other timed animation.
    virtual void OnAfterRoutines() {}
    // 5. After LateUpdate: cameras, then drawing.
    virtual void OnCameras() {}
    virtual void OnDraw() {}
    // 6. After deferred destruction, before a pending scene load.
    virtual void OnEndOfFrame() {}
    // The clock went back to zero (GameLoop::Reset, between tests): drop whatever runs on it.
    virtual void OnReset() {}
};

}  // namespace engine
