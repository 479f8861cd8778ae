/*
 * Routes spawns and returns to a pool looked up by name, and makes unpooled copies on the side.
 * The effect and sound calls only fill in their pool's key and pass on to SpawnByKey or
 * DespawnByKey, so the checks for a missing pool, an empty prefab or an inactive instance sit in
 * one place each. Failed spawns come back as null and failed returns do nothing, so callers test
 * the result of a spawn.
 */
#include "game/foundation/PoolUtils.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"

namespace {
// Asks the current pool manager on every call and keeps no pointer, so a scene's pools can be
// replaced between calls. Callers must handle null; the miss is already logged here.
engine::SpawnPool* PoolNamed(std::string_view key) {
    engine::SpawnPool* pool = engine::PoolManager::Current().GetPool(key);
    if (!pool) engine::Log::Error("no pool named '{}' in this scene", key);
    return pool;
}

// Returns only an instance that is still out (active): a second return of the same one does nothing.
void DespawnIfActive(std::string_view key, engine::Transform* transform, float time) {
    // Tests the instance's own active flag, so one under an inactive parent still counts as out.
    // With a delay, the test is made when the call is made, not when the time runs out.
    if (!transform || !transform->gameObject()->activeSelf()) return;
    if (engine::SpawnPool* pool = PoolNamed(key)) pool->Despawn(transform, time);
}
}  // namespace

engine::Transform* PoolUtils::SpawnByKey(std::string_view key, std::string_view prefapName,
                                         const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::SpawnPool* pool = PoolNamed(key);
    return pool ? pool->Spawn(prefapName, position, rotation) : nullptr;
}

engine::Transform* PoolUtils::SpawnByKey(std::string_view key, const engine::PrefabRef& prefab,
                                         const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::SpawnPool* pool = PoolNamed(key);
    // The pool is looked up first, so a missing pool is logged even when the prefab is empty; an
    // empty prefab alone gives null without a log line.
    return pool && prefab ? pool->Spawn(prefab, position, rotation) : nullptr;
}

void PoolUtils::DespawnByKey(std::string_view key, engine::Transform* transform) { DespawnIfActive(key, transform, 0); }

void PoolUtils::DespawnByKey(std::string_view key, engine::Transform* transform, float time) {
    DespawnIfActive(key, transform, time);
}

engine::Transform* PoolUtils::Spawn(std::string_view prefapName, const engine::Vector3& position,
                                    const engine::Quaternion& rotation) {
    return SpawnByKey(EffectPool, prefapName, position, rotation);
}

engine::Transform* PoolUtils::Spawn(const engine::PrefabRef& prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation) {
    return SpawnByKey(EffectPool, prefab, position, rotation);
}

void PoolUtils::Despawn(engine::Transform* transform) { DespawnByKey(EffectPool, transform); }
void PoolUtils::Despawn(engine::Transform* transform, float time) { DespawnByKey(EffectPool, transform, time); }

engine::Transform* PoolUtils::SpawnSound(std::string_view prefapName, const engine::Vector3& position,
                                         const engine::Quaternion& rotation) {
    return SpawnByKey(SoundPool, prefapName, position, rotation);
}

engine::Transform* PoolUtils::SpawnSound(const engine::PrefabRef& prefab, const engine::Vector3& position,
                                         const engine::Quaternion& rotation) {
    return SpawnByKey(SoundPool, prefab, position, rotation);
}

void PoolUtils::DespawnSound(engine::Transform* transform) { DespawnByKey(SoundPool, transform); }
void PoolUtils::DespawnSound(engine::Transform* transform, float time) { DespawnByKey(SoundPool, transform, time); }

engine::Transform* PoolUtils::SpawnInstantiate(const engine::PrefabRef& prefab, const engine::Vector3& position,
                                               const engine::Quaternion& rotation, float duration) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*prefab, position, rotation);
    if (!copy) return nullptr;
    // A duration of 2.5 schedules the destruction 2.5 seconds ahead; 0 or less schedules nothing,
    // and the copy stays until something else destroys it. Neither pool is involved in either
    // case.
    if (duration > 0.0f) engine::Destroy(copy, duration);
    return copy->transform();
}

void PoolUtils::AddTemp(engine::Transform* transform) { _temp.emplace_back(transform); }

void PoolUtils::ClearTemp() {
    if (_temp.empty()) return;
    // An instance destroyed since AddTemp reads as null from its Ref, and Despawn ignores null.
    // All entries go back to the effect pool, so sound instances do not belong on this list.
    for (auto& t : _temp) Despawn(t.Get());
    _temp.clear();
}
