/*
 * Adds up frame time and creates one randomly picked prefab whenever it exceeds the interval.
 * Switching spawn off keeps the time gathered so far, and an empty list or null pick still uses up
 * the interval.
 */
#include "game/actors/SpawnObject.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void SpawnObject::Update() {
    if (!spawn)
        return;
    timeDelta += engine::Time::deltaTime();
    if (timeDelta <= interval)
        return;
    timeDelta = 0.0f;
    if (spawnObjects.empty())
        return;
    const engine::PrefabRef& p =
        spawnObjects[engine::Random::Range(0, static_cast<int>(spawnObjects.size()))];
    if (p)
        engine::Instantiate(*p, transform()->position(), engine::Quaternion::identity());
}
