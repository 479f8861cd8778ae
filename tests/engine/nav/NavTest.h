/*
 * Places boxes in a scene, marks buildings as areas agents may not walk, and bakes the result. A
 * test puts its geometry in the active scene before it bakes, since the build reads that scene.
 */
#pragma once
// Scene fixture for navigation tests: a flat ground, buildings that block it, and a quick build.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

class NavTest : public EngineTest {
protected:
    static GameObject* Slab(const char* name, const Vector3& center, const Vector3& size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(center);
        g->AddComponent<BoxCollider>(Vector3{}, size);
        return g;
    }
    // Ground whose top is at y = 0.
    static GameObject* Ground(float size = 40.0f) { return Slab("Ground", {0, -0.5f, 0}, {size, 1, size}); }
    static GameObject* Building(const Vector3& footprintCenter, const Vector3& size,
                                bool notWalkable = true) {
        // The caller gives the centre of the base, so the box is lifted by half its height: a
        // size.y of 4 at y = 0 spans 0 to 4.
        GameObject* g = Slab("Building", footprintCenter + Vector3{0, size.y * 0.5f, 0}, size);
        if (notWalkable)
            g->AddComponent<NavMeshModifier>(NavMesh::NotWalkableArea);
        return g;
    }
    static bool Bake(NavMeshBuildSettings s = {}) {
        // The settings are a copy. These two fields override what the caller chose; the others
        // pass through.
        s.cellSize = 0.25f;
        s.threads = 2;
        return NavMesh::Build(SceneManager::GetActiveScene(), s);
    }
    static NavMeshAgent* Agent(const char* name, const Vector3& at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        return g->AddComponent<NavMeshAgent>();
    }
};

}  // namespace engine::test
