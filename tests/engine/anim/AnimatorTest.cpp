#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

AnimationClip Pose(const char* name, float length, bool loop, float gunX) {
    AnimationClip c{name, length, loop, {}, {}};
    c.curves.push_back({"Gun", CurveProperty::LocalPosition, {{0.0f, {gunX, 0, 0}}}});
    return c;
}

// Idle and Run blend by the bool "Running"; the trigger "Shoot" jumps any state to Fire, which
// returns to Idle when it has played through.
AnimatorControllerRef Arms() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Arms";
    c->parameters = {{"Aiming", Type::Float},
                     {"Shoot", Type::Trigger},
                     {"Running", Type::Bool},
                     {"Ammo", Type::Int, 0, 3}};
    AnimatorControllerLayer base{"Base Layer", 1.0f, "Idle", {}, {}};
    AnimationClip fire = Pose("Fire", 0.4f, false, -1);
    fire.events = {{0.1f, "EjectCasing", {}}, {0.4f, "AnimationEndedFire", MessageArg{3}}};
    base.states = {
        {"Idle", Pose("Idle", 1.0f, true, 0)}, {"Run", Pose("Run", 0.5f, true, 1)}, {"Fire", fire}};
    base.transitions = {
        {"Idle", "Run", {{Mode::If, "Running"}}, false, 1, 0.2f},
        {"Run", "Idle", {{Mode::IfNot, "Running"}}, false, 1, 0.2f},
        {"", "Fire", {{Mode::If, "Shoot"}}, false, 1, 0.0f},
        {"Fire", "Idle", {}, true, 1.0f, 0.1f},
    };
    AnimatorControllerLayer overlay{
        "Layer Overlay", 0.5f, "", {{"Empty", {"Empty", 1.0f, true, {}, {}}}}, {}};
    c->layers = {base, overlay};
    return c;
}

class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rig = GameObject::Create("Arms");
        gun = GameObject::Create("Gun", rig->transform())->transform();
        animator = rig->AddComponent<Animator>(Arms());
    }
    bool Current(const char* name, int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(name);
    }
    GameObject* rig = nullptr;
    Transform* gun = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CrossFadeBlendsIntoTheNextStateOverItsDuration) {
    Frames(1);
    EXPECT_TRUE(Current("Idle"));
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Layer Overlay"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Layer Actions"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);

    animator->SetBool("Running", true);  // so that Run, once reached, has no reason to leave
    animator->CrossFade("Run", 0.2f, 0);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(Current("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    Frames(6);  // 0.1 s: half way
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(gun->localPosition().x, 0.5f, 0.01f);
    Frames(6);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Current("Run"));
    EXPECT_FLOAT_EQ(gun->localPosition().x, 1.0f);

    // Fading into the state already playing restarts it; Play switches at once.
    animator->CrossFade("Run", 0.1f, 0, 0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->SetBool("Running", false);
    animator->Play("Idle", 0, 0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    Frames(1);
    EXPECT_FLOAT_EQ(gun->localPosition().x, 0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));

    // A parameter-driven transition fades the same way.
    animator->SetBool("Running", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    Frames(13);
    EXPECT_TRUE(Current("Run"));
}

TEST_F(AnimatorTest, TriggersAreUsedUpOnlyByATransitionThatTakesThem) {
    const int shoot = Animator::StringToHash("Shoot");
    animator->SetTrigger(shoot);
    EXPECT_TRUE(animator->GetBool(shoot));
    Frames(1);
    EXPECT_TRUE(Current("Fire"));
    EXPECT_FALSE(animator->GetBool(shoot));

    // Fire cannot fade into itself, so a trigger set now waits; back in Idle it is taken at once.
    animator->SetTrigger(shoot);
    Frames(3);
    EXPECT_TRUE(animator->GetBool(shoot));
    EXPECT_TRUE(Current("Fire"));
    Seconds(0.55f);  // the 0.4 s clip and the 0.1 s fade back
    EXPECT_TRUE(Current("Fire"));
    EXPECT_FALSE(animator->GetBool(shoot));

    animator->SetTrigger(shoot);
    animator->ResetTrigger(shoot);
    Seconds(0.6f);
    EXPECT_TRUE(Current("Idle"));
    EXPECT_FALSE(animator->GetBool(shoot));
}

// What the character does every frame with "Aiming" (a damping of 0.075 s).
class Aimer : public Behaviour {
public:
    void Update() override {
        GetComponent<Animator>()->SetFloat(Animator::StringToHash("Aiming"), target, 0.075f,
                                           Time::deltaTime());
    }
    float target = 1.0f;
};

TEST_F(AnimatorTest, DampedFloatEasesTowardItsTargetOverTime) {
    auto* aimer = rig->AddComponent<Aimer>();
    std::vector<float> values;
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        values.push_back(animator->GetFloat("Aiming"));
    }
    // A critically damped approach from rest covers 1 - (1 + wt) e^(-wt) of the way in t, w = 2 / 0.075.
    auto covered = [](float t) {
        float wt = 2.0f / 0.075f * t;
        return 1.0f - (1.0f + wt) * std::exp(-wt);
    };
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_NEAR(values[i], covered((i + 1) / 60.0f), 0.01f) << "frame " << i;
        if (i > 0) {
            EXPECT_GT(values[i], values[i - 1]);
        }
    }
    EXPECT_LE(values.back(), 1.0f);
    EXPECT_GT(values.back(), 0.99f);

    aimer->target = 0.0f;
    Frames(4);
    EXPECT_NEAR(animator->GetFloat("Aiming"), 1.0f - covered(4 / 60.0f), 0.02f);
    aimer->SetEnabled(false);
    animator->SetFloat("Aiming", 0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Aiming"), 0.25f);

    // Names the controller lacks read as nothing and change nothing.
    animator->SetFloat("Nope", 3.0f);
    EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Ammo"), 3);
    animator->SetBool("Aiming", true);  // wrong type
    EXPECT_FLOAT_EQ(animator->GetFloat("Aiming"), 0.25f);
}

struct Heard {
    double time;
    int arg;
};

class Listener : public Behaviour {
public:
    void Awake() override {
        RegisterMessage("Step", [this](const MessageArg& a) {
            heard.push_back({Time::timeAsDouble(), a.intValue()});
        });
    }
    std::vector<Heard> heard;
};

AnimatorControllerRef Walker() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip walk{
        "Walk", 1.0f, true, {{0.25f, "Step", MessageArg{1}}, {0.75f, "Step", MessageArg{2}}}, {}};
    AnimationClip once{"Once", 0.5f, false, {{0.1f, "Step", MessageArg{9}}}, {}};
    c->layers = {{"Base", 1.0f, "Walk", {{"Walk", walk}, {"Once", once}}, {}}};
    return c;
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTimesWhateverTheTimeScale) {
    GameObject* g = GameObject::Create("Walker");
    auto* ears = g->AddComponent<Listener>();
    auto* a = g->AddComponent<Animator>(Walker());
    // Each pass of the 1 s clip at game time T sends Step 1 at T + 0.25 and Step 2 at T + 0.75,
    // heard on the frame that passes them (within one frame of game time).
    auto check = [&](size_t from, size_t count, double passStart, float frameGameTime) {
        ASSERT_GE(ears->heard.size(), from + count);
        for (size_t i = 0; i < count; ++i) {
            double due = passStart + 0.25 + 0.5 * static_cast<double>(i);
            const Heard& h = ears->heard[from + i];
            EXPECT_GE(h.time, due - 1e-6) << "event " << from + i;
            EXPECT_LT(h.time, due + frameGameTime + 1e-6) << "event " << from + i;
            EXPECT_EQ(h.arg, i % 2 == 0 ? 1 : 2);
        }
    };
    Seconds(2.0f);
    ASSERT_EQ(ears->heard.size(), 4u);
    check(0, 4, 0.0, 1 / 60.0f);

    Time::SetTimeScale(0.5f);
    Seconds(2.0f);  // one second of game time
    ASSERT_EQ(ears->heard.size(), 6u);
    check(4, 2, 2.0, 0.5f / 60);

    Time::SetTimeScale(3.0f);
    Seconds(1.0f);  // three seconds of game time
    ASSERT_EQ(ears->heard.size(), 12u);
    check(6, 6, 3.0, 3.0f / 60);

    Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(ears->heard.size(), 12u);
    Time::SetTimeScale(1.0f);

    // One long step still sends each pass's events, in order; a clip that does not loop, once.
    ears->heard.clear();
    a->Play("Walk", 0, 0.0f);
    a->Update(2.5f);
    ASSERT_EQ(ears->heard.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ears->heard[i].arg, i % 2 == 0 ? 1 : 2);
    ears->heard.clear();
    a->Play("Once", 0, 0.0f);
    a->Update(0.3f);
    a->Update(5.0f);
    ASSERT_EQ(ears->heard.size(), 1u);
    EXPECT_EQ(ears->heard[0].arg, 9);
    // An event exactly at the start is sent when the state starts.
    ears->heard.clear();
    a->Play("Walk", 0, 0.25f);
    a->Update(0.01f);
    EXPECT_EQ(ears->heard.size(), 1u);
}

TEST_F(AnimatorTest, AReceiverMayDestroyOrSwapTheAnimatorMidUpdate) {
    GameObject* g = GameObject::Create("Walker");
    auto* a = g->AddComponent<Animator>(Walker());
    int calls = 0;
    g->AddComponent<Listener>()->RegisterMessage("Step", [&](const MessageArg&) {
        if (++calls == 1)
            a->SetController(Arms());
    });
    a->Update(2.5f);
    EXPECT_EQ(calls, 1);  // the rest of the step belonged to the old controller
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Fire")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Walk")));

    GameObject* h = GameObject::Create("Doomed");
    auto* b = h->AddComponent<Animator>(Walker());
    h->AddComponent<Listener>()->RegisterMessage("Step", [h](const MessageArg&) { DestroyImmediate(h); });
    Ref<Animator> alive(b);
    b->Update(2.5f);
    EXPECT_FALSE(alive);
}

// The hand-placement weights of the arms come from curves in the clips that play.
TEST_F(AnimatorTest, ParameterCurvesDriveFloatsWhileTheirClipPlays) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Alpha IK Hand Left", Type::Float, 1.0f}};
    AnimationClip reload{"Reload", 1.0f, false,
                         {},       {},   {{"Alpha IK Hand Left", {{0, 1}, {0.5f, 0}, {1, 1}}}}};
    AnimationClip idle{"Idle", 1.0f, true, {}, {}, {}};
    c->layers = {{"Base", 1.0f, "Idle", {{"Idle", idle}, {"Reload", reload}}, {}}};
    animator->SetController(c);
    const int alpha = Animator::StringToHash("Alpha IK Hand Left");
    Frames(10);
    EXPECT_FLOAT_EQ(animator->GetFloat(alpha), 1.0f);  // Idle has no curve: the value stays
    animator->Play("Reload", 0, 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(animator->GetFloat(alpha), 0.0f, 0.05f);
    // Fading out, the curve (climbing back from 0) counts less and less; the rest is the value held.
    animator->CrossFade("Idle", 0.2f, 0);
    Frames(6);
    EXPECT_GT(animator->GetFloat(alpha), 0.1f);
    EXPECT_LT(animator->GetFloat(alpha), 0.5f);
    Frames(20);
    float held = animator->GetFloat(alpha);
    Frames(20);
    EXPECT_FLOAT_EQ(animator->GetFloat(alpha), held);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsFromItsDefaults) {
    animator->SetBool("Running", true);
    animator->SetInteger("Ammo", 1);
    Frames(20);
    EXPECT_TRUE(Current("Run"));
    animator->SetController(Arms());
    EXPECT_TRUE(Current("Idle"));
    EXPECT_FALSE(animator->GetBool("Running"));
    EXPECT_EQ(animator->GetInteger("Ammo"), 3);
    animator->Play("Nowhere");  // logged, ignored
    EXPECT_TRUE(Current("Idle"));

    // Disabled and enabled again, it starts over too.
    animator->SetBool("Running", true);
    Frames(20);
    rig->SetActive(false);
    rig->SetActive(true);
    EXPECT_TRUE(Current("Idle"));
    animator->SetSpeed(0.0f);
    animator->SetBool("Running", true);
    Frames(20);
    EXPECT_TRUE(animator->IsInTransition(0));  // frozen half way into Run
}

}  // namespace
}  // namespace engine
