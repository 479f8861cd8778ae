/*
 * Turns one OnSpawn call into a burst of independent routines, each with its own delay. Every
 * routine picks a template, creates it at the spawner's position, then sets its health, speed and
 * target. OnSpawn is reached from outside or, for ByTimeDelay, through DelayRoutine.
 */
#include "game/actors/SpawnerTrigger.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/actors/EnemyController.h"
#include "game/actors/EnemyGiantController.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"

namespace {

engine::Transform* GirlTransform() {
    // A missing level manager or girl gives a null target.
    LevelManager* level = LevelManager::Existing();
    GirBase* girl = level ? level->Girl() : nullptr;
    return girl ? girl->transform() : nullptr;
}

// Each enemy of a burst draws its own template; an unknown name is logged by the lookup.
engine::PrefabRef Pick(const std::vector<std::string>& list) {
    if (list.empty())
        return nullptr;
    return engine::Resources::Load(list[engine::Random::Range(0, static_cast<int>(list.size()))]);
}

}  // namespace

void SpawnerTrigger::Start() {
    if (TriggerType == GameEnum::SpawnTriggerType::ByTimeDelay)
        StartRoutine("DelayRoutine", DelayRoutine());
}

engine::Routine SpawnerTrigger::DelayRoutine() {
    co_await engine::WaitForSeconds{TimeDelay};
    OnSpawn();
}

void SpawnerTrigger::OnSpawn() {
    for (int i = 0; i < NumberSpawn; ++i) {
        // All routines start now and wait side by side: for five enemies the delays are 0 to 0.4
        // s. A NumberSpawn of zero creates nothing, but the arrow below can still be shown.
        const float delay = static_cast<float>(i) * 0.1f;
        if (SpawnType == GameEnum::SpawnEnemyType::Normal)
            StartRoutine(SpawnZombie(delay));
        else if (SpawnType == GameEnum::SpawnEnemyType::Giant)
            StartRoutine(SpawnGiant(delay));
    }
    if (IsShowArrow && Arrow)
        Arrow->SetActive(true);
}

engine::Routine SpawnerTrigger::SpawnZombie(float delay) {
    // The first of a burst appears at once; a zero wait would still hold it to the next frame.
    if (delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    const engine::PrefabRef prefab = Pick(EnemyList);
    // An empty list or failed lookup costs this one enemy; the rest of the burst goes on.
    if (!prefab)
        co_return;
    engine::GameObject* copy =
        engine::Instantiate(*prefab, transform()->position(), engine::Quaternion::identity());
    auto* enemy = copy->GetComponent<EnemyController>();
    if (!enemy)
        co_return;
    enemy->Config(EnemyHealth, Speed);
    // The girl is looked up after the delay, so each enemy gets the one present when it appears.
    enemy->SetTarget(GirlTransform());
    LevelManager* level = LevelManager::Existing();
    // A scale of zero or less leaves the template's own size.
    if (level && level->EnemyScale > 0.0f)
        copy->transform()->SetLocalScale(engine::Vector3::one() * level->EnemyScale);
}

// Works like SpawnZombie with the giants' list and health, but EnemyScale is not applied to
// giants.
engine::Routine SpawnerTrigger::SpawnGiant(float delay) {
    if (delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    const engine::PrefabRef prefab = Pick(EnemyGiantList);
    if (!prefab)
        co_return;
    engine::GameObject* copy =
        engine::Instantiate(*prefab, transform()->position(), engine::Quaternion::identity());
    auto* giant = copy->GetComponent<EnemyGiantController>();
    if (!giant)
        co_return;
    giant->Config(EnemyGiantHealth, Speed);
    giant->SetTarget(GirlTransform());
}
