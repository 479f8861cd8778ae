#pragma once
// Where the stand-in services deliver their notifications and continuations: on the engine's main
// thread, after every behaviour's Update of a later frame, never inside the call that caused them
// (the real services answer asynchronously too). Post may be called from any thread. Delays count
// unscaled seconds: an outside service does not slow down with the game's slow motion.
#include <functional>

#include "engine/core/FrameHooks.h"

namespace sdk {

class MainThread {
public:
    // The frame service that drains the queue after every Update; the game lists it among its
    // services at start-up.
    static engine::FrameHooks& Service();
    static void Post(std::function<void()> fn, double delaySeconds = 0);
    // Runs what is due; the frame loop calls this (tests may too).
    static void Drain();
    // Drops everything pending (the clock went back to zero between tests).
    static void Clear();
    static bool HasPending();
};

}  // namespace sdk
