#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParamName.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Left-handed, Y up: +90 about Y turns forward into right; +90 about X turns forward down;
// +90 about Z turns right into up; composite angles apply Z, then X, then Y.
TEST_P(EulerTest, RotatesInTheEngineConvention) {
    const auto& c = GetParam();
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    Vector3 back = Quaternion::Euler(c.euler).EulerAngles();
    ExpectNear(Quaternion::Euler(back) * c.input, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EulerTest,
    ::testing::Values(EulerCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}}, EulerCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                      EulerCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      // Z first: right -> up; then X: up -> forward; then Y 90: forward -> right.
                      EulerCase{{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
                      EulerCase{{30, 45, 10}, {0, 0, 1}, Quaternion::AngleAxis(45, {0, 1, 0}) *
                                                             (Quaternion::AngleAxis(30, {1, 0, 0}) * Vector3{0, 0, 1})}),
    [](const ::testing::TestParamInfo<EulerCase>& info) {
        auto v = [](const Vector3& p) {
            return engine::test::NumberName(p.x) + "_" + engine::test::NumberName(p.y) + "_" + engine::test::NumberName(p.z);
        };
        return "Euler_" + v(info.param.euler) + "_Turns_" + v(info.param.input);
    });

TEST(EulerAnglesTest, RoundTripsInRange) {
    Vector3 e = Quaternion::Euler(30, 200, 350).EulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3f);
    EXPECT_NEAR(e.y, 200, 1e-3f);
    EXPECT_NEAR(e.z, 350, 1e-3f);
}

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, HierarchyWorldAndLocal) {
    GameObject* p = GameObject::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("C", p->transform());
    c->transform()->SetLocalPosition({0, 0, 1});
    ExpectNear(c->transform()->position(), {12, 0, 0});
    ExpectNear(c->transform()->forward(), {1, 0, 0});
    ExpectNear(p->transform()->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    p->transform()->SetPosition({0, 5, 0});  // moving the parent moves the child
    ExpectNear(c->transform()->position(), {2, 5, 0});

    c->transform()->SetParent(nullptr);  // keeps its world placement
    ExpectNear(c->transform()->position(), {2, 5, 0});
    ExpectNear(c->transform()->localScale(), {2, 2, 2});
    c->transform()->SetParent(p->transform(), false);  // keeps its local values
    ExpectNear(c->transform()->localPosition(), {2, 5, 0});
}

TEST_F(TransformTest, LookAtAndFind) {
    GameObject* a = GameObject::Create("A");
    a->transform()->LookAt(Vector3{0, 0, -5});
    ExpectNear(a->transform()->forward(), {0, 0, -1});
    a->transform()->LookAt(Vector3{3, 4, 0});
    ExpectNear(a->transform()->forward(), Vector3{3, 4, 0}.Normalized());

    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    EXPECT_EQ(a->transform()->Find("C"), nullptr);
    EXPECT_TRUE(c->transform()->IsChildOf(a->transform()));
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

// Caches elsewhere (physics bodies, renderers, agents) compare versions for equality: any change
// of a transform or of an ancestor must give a version the subtree never showed before, also when
// the object moves to a parent whose chain has changed less.
TEST_F(TransformTest, VersionsChangeWithEveryAncestorAndNeverComeBack) {
    GameObject* busy = GameObject::Create("Busy");
    GameObject* calm = GameObject::Create("Calm");
    GameObject* child = GameObject::Create("Child", busy->transform());
    GameObject* leaf = GameObject::Create("Leaf", child->transform());
    for (int i = 0; i < 50; ++i) busy->transform()->SetPosition({static_cast<float>(i), 0, 0});
    std::vector<unsigned> seen{leaf->transform()->version()};
    auto changed = [&](const char* what) {
        unsigned v = leaf->transform()->version();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), v), 0) << what;
        seen.push_back(v);
    };
    busy->transform()->SetLocalScale({2, 2, 2});
    changed("the grandparent scaled");
    child->transform()->SetParent(calm->transform());
    changed("moved under a parent that changed less");
    for (int i = 0; i < 60; ++i) {
        calm->transform()->SetPosition({0, static_cast<float>(i), 0});
        changed("the new parent moved as often as the old one had");
    }
    leaf->transform()->SetLocalPosition({1, 1, 1});
    changed("itself moved");
    ExpectNear(leaf->transform()->position(), {51, 61, 2});  // kept its world place and scale of 2
}

// GetComponent remembers its answers: a component added after an empty answer, and one destroyed
// after it was found, are seen at the next call.
// A follower hears each changed transform once per read, never one destroyed since, and a follower
// that has not read as far as another still hears what the other has already read.
TEST_F(TransformTest, AChangeFollowerHearsEachChangedTransformOncePerRead) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    GameObject* c = GameObject::Create("C");
    Transform* child = GameObject::Create("Child", a)->transform();
    Transform::ChangeFollower first;
    std::vector<const Transform*> heard;
    EXPECT_FALSE(first.Read(heard)) << "a first read cannot tell: poll everything";

    a->SetPosition({1, 0, 0});
    a->SetEulerAngles({0, 90, 0});
    b->SetLocalScale({2, 2, 2});
    c->transform()->SetPosition({0, 1, 0});
    DestroyImmediate(c);
    child->SetSiblingIndex(0);  // alone among its siblings: no change
    ASSERT_TRUE(first.Read(heard));
    std::vector<const Transform*> expected{a, b};
    std::sort(heard.begin(), heard.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(heard, expected)
        << "each once, the destroyed one left out, the child not listed for its parent";
    heard.clear();
    ASSERT_TRUE(first.Read(heard));
    EXPECT_TRUE(heard.empty());

    Transform::ChangeFollower second;
    EXPECT_FALSE(second.Read(heard));
    a->SetPosition({2, 0, 0});
    ASSERT_TRUE(first.Read(heard));
    b->SetPosition({3, 0, 0});
    a->SetPosition({4, 0, 0});
    heard.clear();
    ASSERT_TRUE(second.Read(heard));
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, expected) << "the slower follower hears a once although the other read it between";
    heard.clear();
    ASSERT_TRUE(first.Read(heard));
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, expected);
}

TEST_F(TransformTest, GetComponentFollowsComponentsComingAndGoing) {
    struct Tag final : Component {};
    struct Base : Component {};
    struct Derived final : Base {};
    GameObject* g = GameObject::Create("G");
    EXPECT_EQ(g->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(g->GetComponent<Base>(), nullptr);
    auto* tag = g->AddComponent<Tag>();
    auto* derived = g->AddComponent<Derived>();
    EXPECT_EQ(g->GetComponent<Tag>(), tag);
    EXPECT_EQ(g->GetComponent<Base>(), derived);
    EXPECT_EQ(g->GetComponent<Transform>(), g->transform());
    Destroy(tag);
    Frames(1);
    EXPECT_EQ(g->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(g->GetComponent<Derived>(), derived);
}

TEST(MathTest, SmoothDampReachesTarget) {
    float v = 0, x = 0;
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60.0f);
    EXPECT_NEAR(x, 10, 1e-2f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
}

}  // namespace
}  // namespace engine
