#pragma once
// The one place that decides when every hook of a frame runs.
#include <vector>

#include "engine/core/FrameHooks.h"

namespace engine {

class GameLoop {
public:
    static GameLoop& Instance();

    // The global services, in the order they run within every phase, before the services of the
    // active and then the persistent scene. Set once at start-up from the fixed list in
    // engine/loop/EngineServices.cpp; nothing joins the loop on first use.
    void SetServices(std::vector<FrameHooks*> services);
    const std::vector<FrameHooks*>& services() const { return _services; }

    // Runs one frame of `unscaledDelta` real seconds:
    //   1. input events
    //   2. fixed steps: FixedUpdate, the physics step, contact and trigger callbacks (per step)
    //   3. Start of behaviours that have not started, then Update (then after-update services)
    //   4. routines (frame waits, then time waits), then tweens
    //   5. LateUpdate, then cameras, then drawing (left out when `draw` is false: the scene is the
    //      same, only no picture is made of it)
    //   6. deferred destruction, then a pending scene load
    void RunFrame(float unscaledDelta, bool draw = true);

    // Puts the clock and the fixed-step accumulator back to zero (tests).
    void Reset();

private:
    template <class Fn>
    void ForEachService(Fn&& fn);

    std::vector<FrameHooks*> _services;
    double _fixedTime = 0;
};

}  // namespace engine
