#pragma once
// The benchmark city: a 600 x 600 ground with 300 buildings on a grid of 30-unit blocks (streets of
// 10 to 18 units between them), some turned a little, and walkers placed on the streets.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace bench {

inline constexpr float kCitySize = 600.0f;
inline constexpr int kBuildingLayer = 9;
inline constexpr int kEnemyLayer = 10;
inline constexpr int kHostageLayer = 11;

struct City {
    std::vector<engine::GameObject*> buildings;
    std::vector<engine::Vector3> streetPoints;  // free ground, for walkers and targets
};

inline City BuildCity(int buildingCount = 300, uint64_t seed = 12345) {
    using namespace engine;
    Random::InitState(seed);
    City city;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>(Vector3{}, Vector3{kCitySize, 1, kCitySize});
    const int blocks = 20;
    const float block = kCitySize / blocks;
    std::vector<int> cells(blocks * blocks);
    for (int i = 0; i < blocks * blocks; ++i) cells[i] = i;
    for (int i = blocks * blocks - 1; i > 0; --i) std::swap(cells[i], cells[Random::Range(0, i + 1)]);
    std::vector<bool> built(blocks * blocks, false);
    for (int n = 0; n < buildingCount && n < blocks * blocks; ++n) {
        int c = cells[n];
        built[c] = true;
        float cx = -kCitySize / 2 + (c % blocks + 0.5f) * block,
              cz = -kCitySize / 2 + (c / blocks + 0.5f) * block;
        Vector3 size(Random::Range(12.0f, 20.0f), Random::Range(8.0f, 40.0f), Random::Range(12.0f, 20.0f));
        GameObject* b = GameObject::Create("Building");
        b->SetTag("Building");
        b->SetLayer(kBuildingLayer);
        b->transform()->SetPosition({cx, size.y * 0.5f, cz});
        if (n % 4 == 0)
            b->transform()->SetEulerAngles({0, Random::Range(-15.0f, 15.0f), 0});
        b->AddComponent<BoxCollider>(Vector3{}, size);
        b->AddComponent<NavMeshModifier>(NavMesh::NotWalkableArea);
        city.buildings.push_back(b);
    }
    // Street points: the corners of the block grid, always clear of buildings.
    for (int z = 1; z < blocks; ++z)
        for (int x = 1; x < blocks; ++x)
            city.streetPoints.push_back({-kCitySize / 2 + x * block, 0, -kCitySize / 2 + z * block});
    return city;
}

// A zombie-like body: capsule on a kinematic body, as the enemy templates have.
inline engine::GameObject* Walker(const engine::Vector3& at, int layer = kEnemyLayer) {
    using namespace engine;
    GameObject* g = GameObject::Create("Walker");
    g->SetLayer(layer);
    g->SetTag("Enemy");
    g->transform()->SetPosition(at);
    g->AddComponent<CapsuleCollider>(0.4f, 1.8f, 1, Vector3{0, 0.9f, 0});
    g->AddComponent<Rigidbody>()->SetKinematic(true);
    return g;
}

}  // namespace bench
