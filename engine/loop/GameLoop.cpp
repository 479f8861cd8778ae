/*
 * Drives a frame as a fixed series of phases over behaviours, services and routines.
 * ForEachService runs one hook across the global services, then across those of the active and
 * persistent scenes. The clock advances first because the fixed steps catch up with it, and a
 * pending scene load waits until the other phases are done.
 */
#include "engine/loop/GameLoop.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

GameLoop& GameLoop::Instance() {
    static GameLoop loop;
    return loop;
}

void GameLoop::SetServices(std::vector<FrameHooks*> services) { _services = std::move(services); }

template <class Fn>
void GameLoop::ForEachService(Fn&& fn) {
    // Indexing with a fresh size check keeps the loop valid if a hook makes the list grow.
    for (size_t i = 0; i < _services.size(); ++i) fn(*_services[i]);
    // The scenes are looked up per call: a callback may have loaded another.
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::PersistentScene()}) {
        const auto& list = s->services();
        for (size_t i = 0; i < list.size(); ++i) fn(*list[i]);
    }
}

void GameLoop::RunFrame(float unscaledDelta, bool draw) {
    Time::BeginFrame(unscaledDelta);

    // 1. Input.
    ForEachService([](FrameHooks& s) { s.OnInput(); });

    // 2. Fixed steps on scaled time.
    const float step = Time::fixedDeltaTime();
    // With a step of 0.02 and the clock at 0.05, two steps run from zero and 0.01 is left for
    // later frames. The 1e-9 absorbs rounding that could otherwise delay a step by a frame.
    while (_fixedTime + step <= Time::timeAsDouble() + 1e-9) {
        _fixedTime += step;
        Time::EnterFixedStep(_fixedTime);
        World::RunFixedUpdate();
        ForEachService([step](FrameHooks& s) { s.OnFixedStep(step); });
        // This is a second pass so that every service has stepped before any callback runs.
        ForEachService([](FrameHooks& s) { s.OnFixedCallbacks(); });
        Time::LeaveFixedStep();
    }

    // 3. Start, then Update.
    World::RunStart();
    World::RunUpdate();
    ForEachService([](FrameHooks& s) { s.OnAfterUpdate(); });

    // 4. Routines, then tweens.
    RoutineScheduler::Instance().ResumeAll();
    ForEachService([](FrameHooks& s) { s.OnAfterRoutines(); });

    // 5. LateUpdate, cameras, drawing.
    World::RunLateUpdate();
    ForEachService([](FrameHooks& s) { s.OnCameras(); });
    if (draw)
        ForEachService([](FrameHooks& s) { s.OnDraw(); });

    // 6. Deferred destruction, then a pending scene load.
    World::ProcessDestroys();
    ForEachService([](FrameHooks& s) { s.OnEndOfFrame(); });
    World::CompactBehaviours();
    SceneManager::ApplyPendingLoad();
}

void GameLoop::Reset() {
    for (FrameHooks* s : _services) s->OnReset();
    Time::Reset();
    // Left at 10 while the clock restarts at 0, this would hold back fixed steps until the clock
    // passed 10.
    _fixedTime = 0;
}

}  // namespace engine
