// One frame of the loop with many idle behaviours or many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// Measures what a frame costs when nothing in it has work to do. One benchmark fills the scene
// with behaviours whose Update is only a compiler barrier, the other starts routines on a single
// host that wait far longer than the run. Both reset the scene before and after, so neither counts
// the other's objects.
class Idle : public Behaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// At 60 frames a second this wait lasts 6e10 frames, so no routine finishes while frames are
// timed.
Routine LongWait() { co_await WaitForSeconds{1e9f}; }

void BM_FrameIdleBehaviours(benchmark::State& state) {
    SceneManager::Reset();
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("idle")->AddComponent<Idle>();
    // Run untimed, so first-frame work stays out of the figures.
    GameLoop::Instance().RunFrame(1.0f / 60.0f);
    for (auto _ : state) GameLoop::Instance().RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SceneManager::Reset();
}
BENCHMARK(BM_FrameIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FramePendingRoutines(benchmark::State& state) {
    SceneManager::Reset();
    Behaviour* host = GameObject::Create("host")->AddComponent<Behaviour>();
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(LongWait());
    for (auto _ : state) GameLoop::Instance().RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SceneManager::Reset();
}
BENCHMARK(BM_FramePendingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The engine's services, installed before any benchmark runs, as the application installs them.
[[maybe_unused]] static const bool kServicesInstalled = (engine::EngineServices::Install(), true);

BENCHMARK_MAIN();
