/*
 * Static entry points for borrowing instances from a named pool and giving them back. A caller
 * spawns by template name or prefab reference, keeps the transform or component, and later returns
 * the transform through the call for the same pool: Spawn pairs with Despawn, SpawnSound with
 * DespawnSound, SpawnByKey with DespawnByKey under the same key. Instances to be returned as a
 * group are passed to AddTemp after spawning and go back together at ClearTemp. That list is the
 * only state held here.
 */
#pragma once
// The game's front to the pool manager: the effect pool "Pools" and the sound pool "Pool_Sound",
// returns that are harmless when the instance is already back, plain copies with a timed end, and a
// list of spawned instances to return together.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class PoolUtils {
public:
    // Lookup key, which has to match the name the scene's pool is registered under; otherwise
    // spawns return null and an error is logged.
    static constexpr std::string_view EffectPool = "Pools";
    static constexpr std::string_view SoundPool = "Pool_Sound";

    static engine::Transform* Spawn(std::string_view prefapName, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
    static engine::Transform* Spawn(const engine::PrefabRef& prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
    template <class T>
    static T* Spawn(std::string_view prefapName, const engine::Vector3& position, const engine::Quaternion& rotation) {
        // T cannot be deduced from the arguments, so this call without a template argument picks
        // the plain overload and does not recurse.
        engine::Transform* t = Spawn(prefapName, position, rotation);
        return t ? t->GetComponent<T>() : nullptr;
    }
    static void Despawn(engine::Transform* transform);
    static void Despawn(engine::Transform* transform, float time);

    static engine::Transform* SpawnByKey(std::string_view key, std::string_view prefapName,
                                         const engine::Vector3& position, const engine::Quaternion& rotation);
    static engine::Transform* SpawnByKey(std::string_view key, const engine::PrefabRef& prefab,
                                         const engine::Vector3& position, const engine::Quaternion& rotation);
    static void DespawnByKey(std::string_view key, engine::Transform* transform);
    static void DespawnByKey(std::string_view key, engine::Transform* transform, float time);

    static engine::Transform* SpawnSound(std::string_view prefapName, const engine::Vector3& position,
                                         const engine::Quaternion& rotation);
    static engine::Transform* SpawnSound(const engine::PrefabRef& prefab, const engine::Vector3& position,
                                         const engine::Quaternion& rotation);
    template <class T>
    static T* SpawnSound(std::string_view prefapName, const engine::Vector3& position,
                         const engine::Quaternion& rotation) {
        engine::Transform* t = SpawnSound(prefapName, position, rotation);
        // Null covers both a failed spawn and an instance without a T; a caller that must tell
        // them apart uses the overload returning the transform.
        return t ? t->GetComponent<T>() : nullptr;
    }
    static void DespawnSound(engine::Transform* transform);
    static void DespawnSound(engine::Transform* transform, float time);

    // A plain copy; destroyed after `duration` seconds of game time when that is above 0.
    static engine::Transform* SpawnInstantiate(const engine::PrefabRef& prefab, const engine::Vector3& position,
                                               const engine::Quaternion& rotation, float duration = 0.0f);

    static void AddTemp(engine::Transform* transform);
    static void ClearTemp();
    // A live view of the list, not a copy: AddTemp may invalidate its iterators and ClearTemp
    // empties it.
    static const std::vector<engine::Ref<engine::Transform>>& PoolSpawnTempList() { return _temp; }

private:
    // One list for the whole program that outlasts any scene, hence weak references instead of raw
    // pointers, which would dangle once a scene's objects are destroyed.
    static inline std::vector<engine::Ref<engine::Transform>> _temp;
};
