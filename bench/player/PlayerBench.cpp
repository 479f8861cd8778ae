// One frame of the player firing the fastest gun of the catalogue over a city of 300 buildings with
// about 50 of its bullets in flight: the cost of the frame, and the heap allocations (ours and
// Bullet's) per frame and per shot once the pool holds enough bullets.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/PoolManager.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PoolUtils.h"
#include "game/models/GripModels.h"
#include "game/models/VeskSave.h"
#include "game/models/WeaponModels.h"
#include "game/player/Character.h"
#include "game/player/PlayerLayers.h"
#include "game/player/Weapon.h"
#include "game/player/legacy/Projectile.h"
#include "game/templates/PlayerRigTemplate.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/ui/GameManager.h"
#include "tools/alloccount/AllocationCount.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

// The fastest gun of the catalogue, with the grip that adds most to its rate.
int FastestGun() {
    const WeaponConfig* best = nullptr;
    for (const WeaponConfig& row : WeaponModels::ConfigList())
        if (best == nullptr || row.FireRate > best->FireRate)
            best = &row;
    return best->Id;
}

struct FiringScene {
    Character* character = nullptr;
    Weapon* gun = nullptr;
    engine::SpawnPool* pools = nullptr;

    FiringScene() {
        engine::SceneManager::Reset();
        engine::GameLoop::Instance().Reset();
        engine::Physics::ResetSettings();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        VeskSave::Init();
        WeaponModels::Buy(FastestGun());
        GripModels::Buy(static_cast<int>(GripModels::ConfigsList().size()));
        GameManager::GameType = GameEnum::GameType::Rescue;

        // 20 × 15 blocks of buildings on a 600 × 600 ground.
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{600, 1, 600});
        for (int x = 0; x < 20; ++x)
            for (int z = 0; z < 15; ++z) {
                GameObject* b = GameObject::Create("Building");
                b->SetTag("Building");
                const float h = 8.0f + static_cast<float>((x * 7 + z * 13) % 5) * 6.0f;
                b->transform()->SetPosition({-285.0f + x * 30.0f, h * 0.5f, -200.0f + z * 30.0f});
                b->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{18, h, 18});
            }

        // The rig rides above the street and fires over the roofs, so every bullet lives its whole
        // flight, sweeping the city at each step.
        GameObject* player = GameObject::Create("Player");
        player->transform()->SetPosition({0, 45, -280});
        player->transform()->SetEulerAngles({-4, 0, 0});
        PlayerRigTemplate::Build(*player);
        character = player->GetComponent<Character>();
        GameManager::Player = character;
        Run(30);
        gun = dynamic_cast<Weapon*>(character->EquippedWeapon());
        pools = engine::PoolManager::Current().GetPool(PoolUtils::EffectPool);
    }
    ~FiringScene() {
        GameManager::Player = nullptr;
        engine::SceneManager::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    // One frame; the magazine is kept topped up so the gun never pauses for a reload.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::GameLoop::Instance().RunFrame(Frame);
            if (character->Latches().reloading || (gun != nullptr && gun->GetAmmunitionCurrent() < 3)) {
                character->FillAmmunition(0);
                character->AnimationEndedReload();
            }
        }
    }
    int InFlight() const { return pools->CountSpawned("Bullet"); }
};

void BM_PlayerFiringFrame(benchmark::State& state) {
    FiringScene scene;
    // At 860 rounds a minute a shot leaves every fifth frame (12 a second); a flight of 4.2 s
    // keeps about 50 bullets in the air.
    scene.pools->AddTemplate(ProjectileTemplates::Bullet(), 64);
    for (Legacy::Projectile* bullet : engine::FindObjectsOfType<Legacy::Projectile>(true))
        bullet->destroyAfter = 4.2f;
    scene.character->SetFire(true);
    // Until the flights overlap fully: the first bullets have come back and been reused.
    scene.Run(60 * 6);
    long long rounds = 0;
    int lastAmmo = scene.gun->GetAmmunitionCurrent();
    const alloc_count::Window window;
    long long inFlight = 0;
    for (auto _ : state) {
        scene.Run(1);
        const int ammo = scene.gun->GetAmmunitionCurrent();
        if (ammo < lastAmmo)
            rounds += lastAmmo - ammo;
        lastAmmo = ammo;
        inFlight += scene.InFlight();
    }
    const long long allocated = window.count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["bullets_in_flight"] = static_cast<double>(inFlight) / frames;
    state.counters["shots_per_frame"] = static_cast<double>(rounds) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    state.counters["allocs_per_shot"] =
        rounds > 0 ? static_cast<double>(allocated) / static_cast<double>(rounds) : 0;
    state.counters["rounds_per_minute"] = scene.gun->GetRateOfFire();
}
BENCHMARK(BM_PlayerFiringFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same scene with the trigger released: what a frame costs before any shot.
void BM_PlayerIdleFrame(benchmark::State& state) {
    FiringScene scene;
    scene.Run(60);
    const alloc_count::Window window;
    for (auto _ : state) scene.Run(1);
    state.counters["allocs_per_frame"] =
        static_cast<double>(window.count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerIdleFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

// The engine's services, installed before any benchmark runs, as the application installs them.
[[maybe_unused]] static const bool kServicesInstalled = (engine::EngineServices::Install(), true);

BENCHMARK_MAIN();
