/*
 * Builds a three-bone body over a flat ground box and checks how it moves once physics takes it
 * over. The fixture makes a chain of jointed rigid bodies, lets the ragdoll collect them, and
 * leaves it in Animated mode, so each test starts from a still pose. The tests then switch to Free
 * with a blend of one or zero, let time run, and compare head height, momentum and bone spacing
 * with the start.
 */
#include "engine/anim/Ragdoll.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class RagdollTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Physics::ResetSettings();
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>(Vector3{}, Vector3{40, 1, 40});
        GameObject* root = GameObject::Create("Ragdoll");
        ragdoll = root->AddComponent<Ragdoll>();
        // Each bone is placed relative to its parent, which must exist first: hips at 1.0, spine
        // at 1.3, head at 1.6.
        hips = Bone("Hips", root->transform(), {0, 1.0f, 0}, 3.0f, nullptr);
        spine = Bone("Spine", hips->transform(), {0, 0.3f, 0}, 2.0f, hips);
        head = Bone("Head", spine->transform(), {0, 0.3f, 0}, 1.0f, spine);
        ragdoll->FindBones();
        ragdoll->SetHead(head->transform());
        ragdoll->SetMode(RagdollMode::Animated);
    }
    static Rigidbody* Bone(const char* name, Transform* parent, const Vector3& local, float mass,
                           Rigidbody* joinTo) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetLocalPosition(local);
        if (joinTo)
            g->AddComponent<SphereCollider>(0.12f);
        else
            g->AddComponent<BoxCollider>(Vector3{}, Vector3{0.3f, 0.2f, 0.2f});
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        if (joinTo)
            g->AddComponent<CharacterJoint>()->SetConnectedBody(joinTo);
        return rb;
    }
    // Sums mass times velocity along z, the axis of the push; gravity acts along y and adds
    // nothing to it directly.
    float MomentumZ() const {
        float p = 0;
        for (auto& b : ragdoll->bones()) p += b->mass() * b->velocity().z;
        return p;
    }
    Ragdoll* ragdoll = nullptr;
    Rigidbody *hips = nullptr, *spine = nullptr, *head = nullptr;
};

TEST_F(RagdollTest, FallsUnderGravityAfterAnImpulseSpreadOverItsDuration) {
    ASSERT_EQ(ragdoll->bones().size(), 3u);
    Vector3 start = ragdoll->HeadPosition();
    EXPECT_EQ(start, head->transform()->position());
    Seconds(0.5f);  // animated: the bones hold still
    EXPECT_NEAR(ragdoll->HeadPosition().y, start.y, 1e-5f);

    ragdoll->SetMode(RagdollMode::Free, 1.0f);
    ragdoll->AddImpulse({0, 0, 6}, 0.15f);
    Frames(2);  // one physics step: a 0.02 / 0.15 share of the push
    EXPECT_NEAR(MomentumZ(), 6 * 0.02f / 0.15f, 0.1f);
    Seconds(0.15f);
    EXPECT_NEAR(MomentumZ(), 6.0f, 0.4f);  // all of it, over every bone by mass
    // The bones weigh 6 in all, so a push of 6 spread by mass gives each about 1 unit per second,
    // whatever its own mass.
    EXPECT_NEAR(head->velocity().z, spine->velocity().z, 0.5f);

    Seconds(2.0f);
    Vector3 end = ragdoll->HeadPosition();
    // From 1.6, the head must end below 1.0, lower than the hips began.
    EXPECT_LT(end.y, start.y - 0.6f);
    EXPECT_GT(end.z, start.z + 0.5f);
    for (auto& b : ragdoll->bones()) EXPECT_GT(b->transform()->position().y, -0.05f) << b->name();
    // The joints hold the body together.
    EXPECT_NEAR(Vector3::Distance(head->transform()->position(), spine->transform()->position()), 0.3f,
                0.08f);
    EXPECT_NEAR(Vector3::Distance(spine->transform()->position(), hips->transform()->position()), 0.3f,
                0.08f);
}

TEST_F(RagdollTest, ABlendOfZeroHoldsThePoseItWasFreedIn) {
    Vector3 start = ragdoll->HeadPosition();
    ragdoll->SetMode(RagdollMode::Free, 0.0f);
    Seconds(1.0f);
    EXPECT_NEAR(ragdoll->HeadPosition().y, start.y, 0.05f);
    // Raising the blend while already Free must let the held body fall.
    ragdoll->SetMode(RagdollMode::Free, 1.0f);
    Seconds(1.0f);
    EXPECT_LT(ragdoll->HeadPosition().y, start.y - 0.5f);
}

}  // namespace
}  // namespace engine
