// The headless game frame, the one a bot run or the test suite spends its time in.
//
// BM_HeadlessLevel: a level of the content played by the bot from its first frame to its outcome
// (at most four minutes of play), without a window or sound; `game_x_realtime` is simulated seconds
// per wall second (the level's loading is not counted). Level_1, Level_4 and the densest level of the content
// (the most zombies its spawners send). BM_FrameVsCrowd: one whole frame of Level_1 without drawing while N
// zombies run at the girl from the streets around her, nobody shooting. Pin both to one core (taskset -c N).
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/actors/EnemyController.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"
#include "game/bot/Autoplay.h"
#include "game/bot/AutoplayBot.h"
#include "game/flow/LevelFile.h"
#include "game/models/VeskSave.h"
#include "game/scenes/GameSetup.h"
#include "game/session/GameSession.h"
#include "game/ui/GameManager.h"
#include "sdk/EventLog.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The game as the executable sets it up headless, on a data folder of its own, at the splash.
class HeadlessGame {
public:
    HeadlessGame() {
        spdlog::set_level(spdlog::level::warn);
        _dir = std::filesystem::temp_directory_path() / ("rf_playbench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        engine::Random::InitState(1);
        engine::PlayerPrefs::SetStore(nullptr);
        engine::AppOptions options;
        options.dataDir = _dir;
        GameSetup::Register(options);
        engine::EngineServices::Install(Autoplay::Services());
        engine::SceneManager::Reset();
        engine::GameLoop::Instance().Reset();
        engine::SceneManager::LoadSceneNow(GameSetup::FirstScene);
    }
    ~HeadlessGame() {
        AutoplayBot::Instance().SetActive(false);
        GameManager::Player = nullptr;
        engine::SceneManager::Reset();
        engine::GameLoop::Instance().Reset();
        sdk::EventLog::Current().Close();
        std::filesystem::remove_all(_dir);
    }
    // Straight into the game scene on that Rescue level.
    void Load(int level) {
        VeskSave::VeskConfig.GameData->MaxLevelRescue = level;
        GameManager::GameType = GameEnum::GameType::Rescue;
        engine::SceneManager::LoadSceneNow("GameScene");
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::GameLoop::Instance().RunFrame(Frame);
    }

private:
    std::filesystem::path _dir;
};

// The Rescue level whose spawners send the most zombies.
int DensestLevel() {
    int best = 1, most = -1;
    for (int n = 1;; ++n) {
        const auto file =
            engine::Resources::ContentRoot() / "levels" / ("Level_" + std::to_string(n) + ".json");
        if (!std::filesystem::exists(file))
            break;
        const LevelFile::Result read = LevelFile::Read(file);
        if (!read)
            continue;
        int zombies = 0;
        for (const SpawnerData& s : read.Level->Spawners) zombies += s.NumberSpawn;
        if (zombies > most) {
            most = zombies;
            best = n;
        }
    }
    return best;
}

void BM_HeadlessLevel(benchmark::State& state) {
    const int level = state.range(0) > 0 ? static_cast<int>(state.range(0)) : DensestLevel();
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        HeadlessGame game;
        game.Load(level);
        AutoplayBot::Instance().SetActive(true, 1.0f);
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!GameSession::Current().IsEndGame && frames < 240 * 60) {
            HeadlessGame::Frames(1);
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        gameSeconds += frames * static_cast<double>(Frame);
    }
    state.counters["level"] = level;
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_x_realtime"] = gameSeconds / wallSeconds;
}
// 0: the densest level.
BENCHMARK(BM_HeadlessLevel)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_FrameVsCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessGame game;
    game.Load(1);
    HeadlessGame::Frames(2);
    const LevelManager* level = LevelManager::Existing();
    GirBase* girl = level ? level->Girl() : nullptr;
    const engine::PrefabRef zombie = engine::Resources::Load("Zombie_1");
    if (!girl || !zombie) {
        state.SkipWithError("Level_1 has no girl or no zombie template");
        return;
    }
    // Rings of 40 to 90 m around her, each zombie on the nearest walkable point: far enough that
    // nobody arrives while the frames are measured.
    const engine::Vector3 centre = girl->transform()->position();
    std::vector<engine::Transform*> crowd;
    const size_t behavioursBefore = engine::World::BehaviourCount();
    int placed = 0;
    for (int i = 0; placed < count && i < count * 8; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;  // golden angle: an even spread
        const float radius = 40.0f + 50.0f * static_cast<float>(i % 97) / 97.0f;
        const engine::Vector3 want = centre + engine::Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(want, hit, 12.0f, engine::NavMesh::AllAreas))
            continue;
        engine::GameObject* copy = engine::Instantiate(*zombie, hit.position, engine::Quaternion::identity());
        auto* enemy = copy->GetComponent<EnemyController>();
        enemy->Config(1000000, 3.0f);
        enemy->SetTarget(girl->transform());
        crowd.push_back(copy->transform());
        ++placed;
    }
    HeadlessGame::Frames(30);  // paths planned, animations started
    std::vector<engine::Vector3> before;
    for (engine::Transform* t : crowd) before.push_back(t->position());
    for (auto _ : state) HeadlessGame::Frames(1);
    double moved = 0;
    for (size_t i = 0; i < crowd.size(); ++i)
        moved += engine::Vector3::Distance(crowd[i]->position(), before[i]);
    state.counters["zombies"] = placed;
    // How many of them the crowd steers in full (those nearest the player's eye).
    const engine::NavMeshWorld* navigation = engine::NavMesh::World();
    state.counters["fully_steered"] =
        static_cast<double>(std::count_if(crowd.begin(), crowd.end(), [&](engine::Transform* t) {
            const auto* agent = t->gameObject()->GetComponent<engine::NavMeshAgent>();
            return navigation && agent && navigation->fullySteered(*agent);
        }));
    // Every behaviour is visited by each phase of the frame whether it has work there or not.
    state.counters["behaviours_each"] =
        static_cast<double>(engine::World::BehaviourCount() - behavioursBefore) / std::max(placed, 1);
    // Shows they ran: metres per second of game time, on average.
    state.counters["mean_speed"] = moved / static_cast<double>(std::max<size_t>(crowd.size(), 1)) /
                                   (state.iterations() * static_cast<double>(Frame));
}
BENCHMARK(BM_FrameVsCrowd)
    ->ArgName("zombies")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

}  // namespace

// The engine's services, installed before any benchmark runs, as the application installs them.
[[maybe_unused]] static const bool kServicesInstalled = (engine::EngineServices::Install(), true);

BENCHMARK_MAIN();
