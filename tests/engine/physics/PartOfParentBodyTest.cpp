// A collider made part of its parent's body: one body for the two, which follows the parent, the
// child's own moves under it and its changes of parent, while hits and contacts on the part still
// name the child's collider.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using test::PhysicsTest;

size_t BodiesInPlay() {
    return SceneManager::GetActiveScene().Service<PhysicsWorld>().bodyCount();
}

// A kinematic box with a ball a metre and a half above it, the ball a part of the box's body.
struct Standing {
    GameObject* root;
    GameObject* head;
    Rigidbody* body;
};

Standing Stand(const char* name, const Vector3& at) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    root->AddComponent<BoxCollider>(Vector3{}, Vector3{1, 1, 1});
    Rigidbody* body = root->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    GameObject* head = GameObject::Create(std::string(name) + "Head", root->transform());
    head->transform()->SetLocalPosition({0, 1.5f, 0});
    head->AddComponent<SphereCollider>(0.3f)->SetPartOfParentBody(true);
    return {root, head, body};
}

// The name of the object a ray along +z from (x, y, 0) strikes first, or "" for none.
std::string Struck(float x, float y) {
    RaycastHit hit;
    return Physics::Raycast({x, y, 0}, Vector3::forward(), hit, 100) ? hit.gameObject()->name() : "";
}

TEST_F(PhysicsTest, APartOfItsParentsBodyIsOneBodyWithItAndAnswersForItself) {
    const size_t before = BodiesInPlay();
    Standing s = Stand("Zombie", {0, 0, 10});
    Frames(1);
    EXPECT_EQ(s.head->GetComponent<Collider>()->attachedRigidbody(), s.body);
    EXPECT_EQ(Struck(0, 1.5f), "ZombieHead");
    EXPECT_EQ(Struck(0, 0), "Zombie");
    EXPECT_EQ(BodiesInPlay(), before + 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, Vector3::forward(), hit, 100));
    EXPECT_NEAR(hit.distance, 9.7f, 1e-4f);

    // Carried by its parent, and moved under it on its own.
    s.root->transform()->SetPosition({3, 0, 10});
    EXPECT_EQ(Struck(0, 1.5f), "");
    EXPECT_EQ(Struck(3, 1.5f), "ZombieHead");
    s.head->transform()->SetLocalPosition({0, 2.5f, 0});
    Frames(1);
    EXPECT_EQ(Struck(3, 1.5f), "");
    EXPECT_EQ(Struck(3, 2.5f), "ZombieHead");

    // Out of play and back, and over to another parent's body.
    s.head->SetActive(false);
    EXPECT_EQ(Struck(3, 2.5f), "");
    EXPECT_EQ(Struck(3, 0), "Zombie");
    s.head->SetActive(true);
    EXPECT_EQ(Struck(3, 2.5f), "ZombieHead");
    Standing other = Stand("Other", {-3, 0, 10});
    s.head->transform()->SetParent(other.root->transform(), false);
    EXPECT_EQ(Struck(3, 2.5f), "");
    EXPECT_EQ(Struck(-3, 2.5f), "ZombieHead");
    EXPECT_EQ(s.head->GetComponent<Collider>()->attachedRigidbody(), other.body);
    EXPECT_EQ(BodiesInPlay(), before + 2);
}

class Touches : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override { names.push_back(c.gameObject()->name()); }
    std::vector<std::string> names;
};

TEST_F(PhysicsTest, ABallFallingOnAPartTouchesThePartsCollider) {
    Standing s = Stand("Zombie", {0, 0, 0});
    Touches* head = s.head->AddComponent<Touches>();
    Touches* ball = Ball("Ball", {0, 3, 0}, 0.2f)->AddComponent<Touches>();
    Seconds(1.0f);
    EXPECT_EQ(ball->names, std::vector<std::string>{"ZombieHead"});
    EXPECT_EQ(head->names, std::vector<std::string>{"Ball"});
}

}  // namespace
}  // namespace engine
