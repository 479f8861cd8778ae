// Frame costs of the per-frame facilities the game leans on during firing: many live tweens, pooled
// effects spawned and returned, and path lookups for followers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// One frame's tween pass over N endless transform tweens.
void BM_TweenPass(benchmark::State& state) {
    SceneManager::Reset();
    TweenManager::Instance().KillAll();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Transform* t = GameObject::Create("T")->transform();
        Tweens::Move(t, {1, 2, 3}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    GameLoop::Instance().RunFrame(1.0f / 60.0f);  // past the creation frame
    for (auto _ : state) TweenManager::Instance().OnAfterRoutines();
    state.SetItemsProcessed(state.iterations() * n);
    TweenManager::Instance().KillAll();
    SceneManager::Reset();
}
BENCHMARK(BM_TweenPass)->Arg(100)->Arg(1000)->Arg(10000);

// Making a short tween and letting it run out, as a floating text does per hit.
void BM_TweenMakeAndFinish(benchmark::State& state) {
    SceneManager::Reset();
    Transform* t = GameObject::Create("T")->transform();
    for (auto _ : state) {
        Tweens::MoveY(t, 1.5f, 0.0f);
        GameLoop::Instance().RunFrame(1.0f / 60.0f);
    }
    SceneManager::Reset();
}
BENCHMARK(BM_TweenMakeAndFinish);

// A spawn and a return of a pooled effect with one behaviour.
class Fx : public Behaviour {};

void BM_PoolSpawnDespawn(benchmark::State& state) {
    SceneManager::Reset();
    PrefabRef fx = MakePrefab("FX_Blood", [](GameObject& g) { g.AddComponent<Fx>(); });
    SpawnPool& pool = PoolManager::Current().CreatePool("Pools");
    pool.AddTemplate(fx, 16);
    for (auto _ : state) {
        Transform* a = pool.Spawn("FX_Blood", {1, 2, 3}, Quaternion::identity());
        benchmark::DoNotOptimize(a);
        pool.Despawn(a);
    }
    SceneManager::Reset();
}
BENCHMARK(BM_PoolSpawnDespawn);

SplinePath* LevelPath() {
    auto* path = GameObject::Create("Path")->AddComponent<SplinePath>();
    std::vector<Vector3> pts;
    for (int i = 0; i < 40; ++i)
        pts.push_back({i * 25.0f, 10.0f + 5.0f * std::sin(i * 0.7f), 30.0f * std::cos(i * 0.3f)});
    path->SetPoints(pts);
    return path;
}

void BM_SplineEvaluate(benchmark::State& state) {
    SceneManager::Reset();
    SplinePath* path = LevelPath();
    float d = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path->EvaluateAtDistance(d));
        d = std::fmod(d + 0.37f, path->length());
    }
    SceneManager::Reset();
}
BENCHMARK(BM_SplineEvaluate);

void BM_SplineProject(benchmark::State& state) {
    SceneManager::Reset();
    SplinePath* path = LevelPath();
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path->Project({x, 12, 0}));
        x = std::fmod(x + 3.1f, 1000.0f);
    }
    SceneManager::Reset();
}
BENCHMARK(BM_SplineProject);

void BM_SplineBuild(benchmark::State& state) {
    SceneManager::Reset();
    for (auto _ : state) {
        SplinePath* path = LevelPath();
        benchmark::DoNotOptimize(path->length());
        DestroyImmediate(path->gameObject());
    }
    SceneManager::Reset();
}
BENCHMARK(BM_SplineBuild);

}  // namespace

// The engine's services, installed before any benchmark runs, as the application installs them.
[[maybe_unused]] static const bool kServicesInstalled = (engine::EngineServices::Install(), true);

BENCHMARK_MAIN();
