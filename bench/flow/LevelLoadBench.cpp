// Loading a level into the game scene: reading its file, building the object with its city, and
// the navigation mesh over the city. The game's levels, and a city twice the size of the largest.
// "first" loads build the mesh from nothing each time; "again" loads find the tiles of the last load.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/nav/NavMesh.h"
#include "engine/resources/Resources.h"
#include "game/flow/LevelFile.h"
#include "game/foundation/PrefapUtils.h"
#include "game/scenes/LevelTemplates.h"

namespace {

void LoadOnce(benchmark::State& state, const std::string& name, bool again = false) {
    for (auto _ : state) {
        if (!again)
            engine::NavMesh::ForgetEarlierBuilds();
        engine::SceneManager::Reset();
        engine::GameObject* level = PrefapUtils::LoadPrefab(name, true, nullptr);
        benchmark::DoNotOptimize(level);
    }
    engine::SceneManager::Reset();
}

void BM_LoadContentLevel(benchmark::State& state, const char* name, bool again) {
    spdlog::set_level(spdlog::level::warn);
    engine::Resources::Clear();
    LevelTemplates::RegisterAll();
    LoadOnce(state, name, again);
}
BENCHMARK_CAPTURE(BM_LoadContentLevel, Level_1_first, "Level_1", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadContentLevel, Level_1_again, "Level_1", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadContentLevel, Level_4_first, "Level_4", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadContentLevel, Level_4_again, "Level_4", true)->Unit(benchmark::kMillisecond);

// A 10 x 10 city with four lots a block, and 40 spawners: bigger than any level the game ships.
void BM_LoadLargeCity(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    engine::Resources::Clear();
    LevelData level;
    level.Name = "Level_Large";
    level.Manager.GameChildType = GameEnum::GameChildType::KillAll;
    level.Manager.HelicopterSpeed = 4;
    level.Manager.HelicopterPath = LevelPath{{{0, 30, 0}, {200, 30, 200}, {400, 30, 400}}};
    CityData city;
    city.Seed = 99;
    city.Columns = static_cast<int>(state.range(0));
    city.Rows = static_cast<int>(state.range(0));
    level.City = city;
    for (int i = 0; i < 40; ++i) {
        SpawnerData s;
        s.Name = "Spawner_" + std::to_string(i + 1);
        s.Position = {6.0f + 42.0f * (i % 10), 0, 6.0f + 42.0f * (i / 10)};
        s.NumberSpawn = 5;
        s.Speed = 2;
        s.EnemyHealth = 300;
        s.EnemyList = {"Zombie_1"};
        level.Spawners.push_back(s);
    }
    LevelTemplates::Register(level);
    LoadOnce(state, "Level_Large");
}
BENCHMARK(BM_LoadLargeCity)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ReadLevelFile(benchmark::State& state) {
    const auto file = engine::Resources::ContentRoot() / "levels" / "Level_4.json";
    for (auto _ : state) benchmark::DoNotOptimize(LevelFile::Read(file));
}
BENCHMARK(BM_ReadLevelFile)->Unit(benchmark::kMicrosecond);

}  // namespace

// The engine's services, installed before any benchmark runs, as the application installs them.
[[maybe_unused]] static const bool kServicesInstalled = (engine::EngineServices::Install(), true);

BENCHMARK_MAIN();
