/*
 * Resets the Physics settings on both sides of each test, around the scene handling of EngineTest,
 * so a test may change them freely. The builders place objects by their centre.
 */
#pragma once
// Scene fixture for physics tests: fresh settings and helpers that build colliders in one line.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Physics::ResetSettings();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Physics::ResetSettings();
    }
    static GameObject* Box(const char* name, const Vector3& pos, const Vector3& size = {1, 1, 1},
                           int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(layer);
        g->transform()->SetPosition(pos);
        g->AddComponent<BoxCollider>(Vector3{}, size);
        return g;
    }
    // Carries a Rigidbody, unlike Box, so it falls unless the test makes it kinematic or
    // constrains it.
    static GameObject* Ball(const char* name, const Vector3& pos, float radius = 0.5f) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<SphereCollider>(radius);
        g->AddComponent<Rigidbody>();
        return g;
    }
    // The slab is 1 thick and centred at -0.5, which puts its top at y = 0.
    static GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
};

}  // namespace engine::test
