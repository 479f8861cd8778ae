// A super giant's building falling in a giant level's city with 200 zombies walking: the frame that
// takes the building out and builds the navigation mesh again for the tiles it stood on, beside the
// same frame with a full rebuild of the mesh, and a frame where nothing falls. Each reports the
// slowest frame it saw ("max_ms"); the budget is one 60 Hz frame, 16 ms, on this machine.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/loop/GameLoop.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/resources/Resources.h"
#include "game/flow/CityLayout.h"
#include "game/flow/CityNavigation.h"
#include "game/flow/LevelFile.h"
#include "game/foundation/Tags.h"
#include "game/scenes/LevelBuilder.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int Agents = 200;
constexpr float Frame = 1.0f / 60.0f;

enum class Fall { None, TouchedTiles, FullRebuild };

struct Level {
    std::vector<engine::Ref<GameObject>> buildings;
    std::vector<Vector3> streets;
};

// The city of the last Giant wave and its zombies, each running to a street corner across town.
Level Open() {
    engine::SceneManager::Reset();
    engine::GameLoop::Instance().Reset();
    const auto file = engine::Resources::ContentRoot() / "levels" / "G_Level_10.json";
    LevelFile::Result read = LevelFile::Read(file);
    if (!read || !read.Level->City) {
        engine::Log::Error("bench: {} has no city", file.string());
        return {};
    }
    const CityData& data = *read.Level->City;
    GameObject* city = LevelBuilder::BuildCity(nullptr, data);
    Level level;
    for (engine::Transform* t : city->GetComponentsInChildren<engine::Transform>())
        if (t->gameObject()->CompareTag(Tags::Building))
            level.buildings.emplace_back(t->gameObject());
    const float pitch = data.BlockSize + data.StreetWidth;
    for (int i = 0; i <= data.Columns; ++i)
        for (int j = 0; j <= data.Rows; ++j)
            level.streets.push_back(
                data.Origin + Vector3{data.StreetWidth / 2 + i * pitch, 0, data.StreetWidth / 2 + j * pitch});
    engine::Random::InitState(7);
    for (int i = 0; i < Agents; ++i) {
        GameObject* g = GameObject::Create("Zombie");
        const Vector3 from = level.streets[static_cast<size_t>(i) % level.streets.size()];
        g->transform()->SetPosition(from + Vector3{engine::Random::Range(-3.0f, 3.0f), 0, 0});
        auto* agent = g->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(0.35f);
        agent->SetSpeed(3.0f);
        agent->SetDestination(level.streets[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(level.streets.size())))]);
    }
    for (int i = 0; i < 60; ++i) engine::GameLoop::Instance().RunFrame(Frame);
    // Nearest the middle first: their tiles are the fullest.
    const Vector3 middle = level.streets[level.streets.size() / 2];
    std::sort(level.buildings.begin(), level.buildings.end(), [&](const auto& a, const auto& b) {
        return Vector3::Distance(a->transform()->position(), middle) <
               Vector3::Distance(b->transform()->position(), middle);
    });
    return level;
}

void BM_BuildingFallFrame(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    const Fall fall = static_cast<Fall>(state.range(0));
    Level level = Open();
    size_t next = 0;
    double slowest = 0;
    for (auto _ : state) {
        if (next >= level.buildings.size() / 2) {
            state.PauseTiming();
            level = Open();
            next = 0;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        if (fall != Fall::None) {
            GameObject* building = level.buildings[next++].Get();
            if (fall == Fall::TouchedTiles) {
                CityNavigation::Demolish(*building);
            } else {
                building->SetActive(false);
                engine::Destroy(building);
                engine::NavMesh::Build(engine::SceneManager::GetActiveScene(), CityNavigation::Settings());
            }
        }
        engine::GameLoop::Instance().RunFrame(Frame);
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["max_ms"] = slowest;
    state.counters["tiles"] = engine::NavMesh::World()->tileCount();
    state.counters["agents"] = static_cast<double>(engine::NavMesh::World()->agentCount());
    engine::SceneManager::Reset();
}
// 0: nothing falls; 1: the touched tiles are built again; 2: the whole mesh is.
BENCHMARK(BM_BuildingFallFrame)
    ->ArgName("fall")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
