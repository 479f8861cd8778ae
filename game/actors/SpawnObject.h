#pragma once
// Drops a random scenery object at its own position every `interval` seconds of game time while
// `spawn` is on. The time beyond the interval is dropped, so drops drift later by up to a frame each.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"

class SpawnObject : public engine::Behaviour {
public:
    std::vector<engine::PrefabRef> spawnObjects;
    bool spawn = false;
    float interval = 1.0f;
    float timeDelta = 0.0f;

    void Update() override;
};
