/*
 * Drives small scenes frame by frame and checks which physics callbacks arrive, on which side, in
 * what order and with what data. Most tests attach recorders that append a line per callback to
 * one global log, then count exact lines or compare one side's sequence. Because that log outlives
 * scenes, it is emptied before each test and again wherever a test starts a new phase or case.
 * Tests that loop over cases also reset the scene first, so that nothing from one case touches the
 * next. The allocation test uses plain counters, as building log lines would itself allocate.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tools/alloccount/AllocationCount.h"

namespace engine {
namespace {

using test::PhysicsTest;

// Shared by the recorders of both sides, so the order of its entries is the order in which the
// callbacks ran across objects.
std::vector<std::string> g_log;

// Logs every physics callback as "<object>.<event>:<other>".
class Recorder : public Behaviour {
public:
    void FixedUpdate() override {
        // Off unless asked for, because several tests expect the log to be empty when no contact
        // was reported.
        if (logSteps)
            g_log.push_back(name() + ".FixedUpdate");
    }
    void OnCollisionEnter(const Collision& c) override {
        Log("CollisionEnter", c.gameObject());
        // The collision is copied, so that a test can examine it after the callback has returned.
        lastEnter = c;
        poseAtEnter = transform()->position();
        // Runs last on purpose: the action may destroy this very object, so the entry is logged
        // and the fields are stored before it, and no member is touched after it.
        if (onEnter)
            onEnter(c.gameObject());
    }
    void OnCollisionStay(const Collision& c) override { Log("CollisionStay", c.gameObject()); }
    void OnCollisionExit(const Collision& c) override { Log("CollisionExit", c.gameObject()); }
    void OnTriggerEnter(Collider* other) override {
        Log("TriggerEnter", other->gameObject());
        if (onEnter)
            onEnter(other->gameObject());
    }
    void OnTriggerStay(Collider* other) override { Log("TriggerStay", other->gameObject()); }
    void OnTriggerExit(Collider* other) override { Log("TriggerExit", other->gameObject()); }

    bool logSteps = false;
    std::function<void(GameObject*)> onEnter;
    Collision lastEnter;
    Vector3 poseAtEnter;

private:
    void Log(const char* what, GameObject* other) {
        g_log.push_back(name() + "." + what + ":" + other->name());
    }
};

class Mover : public Behaviour {
public:
    explicit Mover(Vector3 step) : _step(step) {}
    void Update() override { transform()->Translate(_step, Space::World); }

private:
    Vector3 _step;
};

class PhysicsContactTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        g_log.clear();
    }
    static int Count(const std::string& entry) {
        // Matches whole entries, so "Ball.CollisionEnter:Ground" does not count the same event
        // seen from the ground's side.
        return static_cast<int>(std::count(g_log.begin(), g_log.end(), entry));
    }
    // One side's entries with repeats folded: "Gate.TriggerStay" x 20 reads once.
    static std::vector<std::string> Distinct(const std::string& side) {
        std::vector<std::string> out;
        // The dot keeps "Ball" from matching "Ball0". Entries of other objects are skipped before
        // the comparison, so two sides that alternate in the log still fold. Only neighbours fold:
        // Enter, Stay, Stay, Exit, Enter gives Enter, Stay, Exit, Enter, and a second touch would
        // show.
        for (auto& e : g_log)
            if (e.starts_with(side + ".") && (out.empty() || out.back() != e))
                out.push_back(e);
        return out;
    }
};

TEST_F(PhysicsContactTest, CollisionCallbacksFollowTheStepAndTellBothSidesTheirContacts) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<Recorder>();
    // With a radius of 0.5 the ball starts 0.3 above the ground, so it falls for some steps and
    // arrives with a speed that can be checked.
    GameObject* ball = Ball("Ball", {0, 0.8f, 0});
    auto* ballLog = ball->AddComponent<Recorder>();
    ballLog->logSteps = true;
    // Stops at the frame that brings the first contact, so the log ends close to it. The limit of
    // 60 frames ends the loop if the ball never lands.
    for (int i = 0; i < 60 && Count("Ball.CollisionEnter:Ground") == 0; ++i) Frames(1);
    ASSERT_EQ(Count("Ball.CollisionEnter:Ground"), 1);
    ASSERT_EQ(Count("Ground.CollisionEnter:Ball"), 1);

    // The step that made the contact ran between this step's FixedUpdate and the callback, and the
    // ball's transform already shows where the step left it.
    auto enter = std::find_if(g_log.begin(), g_log.end(), [](auto& e) { return e.find("Enter") != e.npos; });
    // Makes sure that an entry stands before the first enter, as the next check reads the one in
    // front of it.
    ASSERT_NE(enter, g_log.begin());
    EXPECT_EQ(*(enter - 1), "Ball.FixedUpdate");
    EXPECT_EQ(ballLog->poseAtEnter, ball->GetComponent<Rigidbody>()->position());
    EXPECT_LT(ballLog->poseAtEnter.y, 0.8f);

    const Collision& c = ballLog->lastEnter;
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_EQ(c.collider, ground->GetComponent<Collider>());
    // The ground has no Rigidbody, so the ball is told of none. The ground's own report below
    // names the ball's.
    EXPECT_EQ(c.rigidbody, nullptr);
    // The normal points toward the side that is told: up for the ball here, down for the ground
    // below.
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_EQ(c.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    EXPECT_GT(c.relativeVelocity.y, 0.5f);  // the ground rises toward the falling ball
    EXPECT_NEAR(groundLog->lastEnter.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog->lastEnter.rigidbody, ball->GetComponent<Rigidbody>());

    // Step entries are switched off and the log is emptied, so that what follows counts the
    // resting contact alone.
    ballLog->logSteps = false;
    g_log.clear();
    Frames(30);
    // A loose bound, since the number of fixed steps in 30 frames need not be 30.
    EXPECT_GT(Count("Ball.CollisionStay:Ground"), 10);
    EXPECT_EQ(Count("Ball.CollisionExit:Ground"), 0);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);

    g_log.clear();
    // Lifts the ball off by its transform. The touch must end once on each side, and three frames
    // are too few for the ball to fall back from y = 5 and touch again.
    ball->transform()->SetPosition({0, 5, 0});
    Frames(3);
    EXPECT_EQ(Count("Ball.CollisionExit:Ground"), 1);
    EXPECT_EQ(Count("Ground.CollisionExit:Ball"), 1);
    EXPECT_EQ(Count("Ball.CollisionStay:Ground"), 0);
}

struct KillCase {
    const char* name;
    // Here self is the ground, whose recorder runs the action, and other is the ball that has just
    // landed.
    std::function<void(GameObject* self, GameObject* other)> act;
};

TEST_F(PhysicsContactTest, DestroyingOrDeactivatingInsideCallbacksIsSafe) {
    const std::vector<KillCase> cases = {
        {"destroy the other", [](GameObject*, GameObject* o) { Destroy(o); }},
        {"destroy the other at once", [](GameObject*, GameObject* o) { DestroyImmediate(o); }},
        {"deactivate the other", [](GameObject*, GameObject* o) { o->SetActive(false); }},
        {"destroy itself at once", [](GameObject* s, GameObject*) { DestroyImmediate(s); }},
        {"deactivate itself", [](GameObject* s, GameObject*) { s->SetActive(false); }},
    };
    for (const KillCase& k : cases) {
        SCOPED_TRACE(k.name);
        SceneManager::Reset();
        g_log.clear();
        GameObject* ground = Ground();
        auto* killer = ground->AddComponent<Recorder>();
        // The case is captured by reference, which holds because it outlives the frames run below.
        // The ground is captured by value, as it is a local pointer of this pass.
        killer->onEnter = [&, ground](GameObject* other) { k.act(ground, other); };
        // Held by Ref and not by plain pointer, because some actions destroy the balls and the
        // check at the end still has to ask whether each one exists.
        std::vector<Ref<GameObject>> balls;
        for (int i = 0; i < 3; ++i) {
            // The balls are 2 apart with a radius of 0.5, so they never touch one another. Equal
            // heights make them land together, so the first callback acts while the other contacts
            // are still to be reported.
            GameObject* b = Ball(("Ball" + std::to_string(i)).c_str(), {i * 2.0f, 0.7f, 0});
            b->AddComponent<Recorder>();
            balls.emplace_back(b);
        }
        Frames(90);
        int enters = Count("Ground.CollisionEnter:Ball0") + Count("Ground.CollisionEnter:Ball1") +
                     Count("Ground.CollisionEnter:Ball2");
        bool killsSelf = std::string(k.name).find("itself") != std::string::npos;
        // If the ground removes itself in its first callback, the other two balls are no longer
        // reported to it: 1 enter. If it removes the balls, it hears of all 3.
        EXPECT_EQ(enters, killsSelf ? 1 : 3);
        // Nothing further reaches or mentions what the callback removed.
        for (const std::string& e : g_log) {
            EXPECT_EQ(e.find("Stay"), killsSelf ? e.find("Stay") : std::string::npos) << e;
            EXPECT_EQ(e.find("Exit"), std::string::npos) << e;
        }
        if (!killsSelf) {
            for (auto& b : balls) EXPECT_TRUE(!b || !b->activeSelf());
        }
    }
}

struct TriggerCase {
    const char* name;
    bool moverHasBody;
    // Exactly one of the two colliders is the trigger in each case; the other is solid.
    bool triggerOnMover;  // else the fixed box is the trigger
    bool expectEvents;
};

TEST_F(PhysicsContactTest, TriggersReportEnterStayExitToBothSidesWhenABodyIsInvolved) {
    const std::vector<TriggerCase> cases = {
        {"kinematic body through a fixed trigger", true, false, true},
        {"trigger riding a body through a fixed box", true, true, true},
        {"bare collider through a fixed trigger", false, false, false},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        g_log.clear();
        GameObject* gate = Box("Gate", {0, 0, 0}, {1, 2, 1});
        gate->GetComponent<Collider>()->SetTrigger(!c.triggerOnMover);
        gate->AddComponent<Recorder>();
        GameObject* mover = GameObject::Create("Mover");
        mover->transform()->SetPosition({-3, 0, 0});
        mover->AddComponent<SphereCollider>(0.5f)->SetTrigger(c.triggerOnMover);
        if (c.moverHasBody)
            mover->AddComponent<Rigidbody>()->SetKinematic(true);
        // The mover goes from x = -3 to 3 in 60 frames. The half-width of the gate and the radius
        // add up to 1, so the two overlap while x is between -1 and 1, about 20 frames, and the
        // mover ends well clear of the gate.
        mover->AddComponent<Mover>(Vector3{0.1f, 0, 0});
        mover->AddComponent<Recorder>();
        Frames(60);
        if (!c.expectEvents) {
            // Neither side has a body in this case, so the overlap is reported to neither.
            EXPECT_TRUE(g_log.empty());
            continue;
        }
        using Names = std::vector<std::string>;
        EXPECT_EQ(Distinct("Gate"),
                  (Names{"Gate.TriggerEnter:Mover", "Gate.TriggerStay:Mover", "Gate.TriggerExit:Mover"}));
        EXPECT_EQ(Distinct("Mover"),
                  (Names{"Mover.TriggerEnter:Gate", "Mover.TriggerStay:Gate", "Mover.TriggerExit:Gate"}));
        EXPECT_GT(Count("Gate.TriggerStay:Mover"), 5);
    }
}

TEST_F(PhysicsContactTest, ATriggerTellsABodysCollidersApartAndHoldsOneDeepInside) {
    // Which of the body's colliders the zone hears of, event by event, repeats folded.
    struct PartLog : Behaviour {
        // Both spheres sit on one object and share its name, so they are told apart by the
        // collider's address.
        Collider* low = nullptr;
        std::vector<std::string> events;
        void Note(const char* what, Collider* other) {
            std::string e = std::string(what) + (other == low ? ":low" : ":high");
            if (events.empty() || events.back() != e)
                events.push_back(e);
        }
        void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
        void OnTriggerStay(Collider* other) override { Note("Stay", other); }
        void OnTriggerExit(Collider* other) override { Note("Exit", other); }
    };
    // Spans x from -2 to 2 and y from -1 to 1. The low sphere passes through the middle, while the
    // high one, at y = 3 with a radius of 0.3, reaches down to 2.7 at most.
    GameObject* zone = Box("Zone", {0, 0, 0}, {4, 2, 4});
    zone->GetComponent<Collider>()->SetTrigger(true);
    auto* log = zone->AddComponent<PartLog>();
    GameObject* mover = GameObject::Create("Mover");
    mover->transform()->SetPosition({-4, 0, 0});
    log->low = mover->AddComponent<SphereCollider>(0.3f);
    mover->AddComponent<SphereCollider>(0.3f, Vector3{0, 3, 0});  // passes over the zone's top
    mover->AddComponent<Rigidbody>()->SetKinematic(true);
    mover->AddComponent<Mover>(Vector3{0.1f, 0, 0});
    // Through the zone: about 30 frames with the low sphere wholly inside it.
    Frames(80);
    // A single Stay between Enter and Exit means that the touch was not dropped and made again
    // while the sphere was wholly inside, and the lack of a ":high" entry that the other sphere
    // was never reported.
    EXPECT_EQ(log->events, (std::vector<std::string>{"Enter:low", "Stay:low", "Exit:low"}));
}

TEST_F(PhysicsContactTest, ReportsReachListenersAddedAndRemovedDuringATouch) {
    struct Quiet : Behaviour {};  // hears nothing, so never counts as a listener
    GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2});
    gate->GetComponent<Collider>()->SetTrigger(true);
    gate->AddComponent<Quiet>();
    // Left at the origin, in the middle of the gate, so the touch begins before there is a
    // listener.
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<SphereCollider>(0.5f);
    mover->AddComponent<Rigidbody>()->SetKinematic(true);
    Frames(6);
    EXPECT_TRUE(g_log.empty());

    auto* first = gate->AddComponent<Recorder>();
    Frames(6);
    // The recorder joined a touch already under way, so it hears Stay and gets no belated Enter.
    EXPECT_EQ(Distinct("Gate"), std::vector<std::string>{"Gate.TriggerStay:Mover"});
    Destroy(first);
    // Destroy is carried out later. This frame lets it happen, and the log is emptied afterwards,
    // so that the recorder's last entries are not taken for new ones.
    Frames(1);
    g_log.clear();
    Frames(6);
    EXPECT_TRUE(g_log.empty());

    // Added just before the mover leaves, with no frame in between, so the Exit is the first event
    // that this recorder hears.
    gate->AddComponent<Recorder>();
    mover->transform()->SetPosition({5, 0, 0});
    Frames(6);
    EXPECT_EQ(Distinct("Gate"), std::vector<std::string>{"Gate.TriggerExit:Mover"});
}

struct IgnoreCase {
    const char* name;
    // Runs once both objects exist and before the first frame, so what it ignores holds before the
    // ball can land.
    std::function<void(GameObject* ground, GameObject* ball)> setUp;
    bool lands;
};

TEST_F(PhysicsContactTest, IgnoredPairsAndLayersPassThroughEachOther) {
    const std::vector<IgnoreCase> cases = {
        {"nothing ignored", [](GameObject*, GameObject*) {}, true},
        {"pair ignored",
         [](GameObject* g, GameObject* b) {
             Physics::IgnoreCollision(g->GetComponent<Collider>(), b->GetComponent<Collider>());
         },
         false},
        {"pair ignored then restored",
         [](GameObject* g, GameObject* b) {
             Physics::IgnoreCollision(g->GetComponent<Collider>(), b->GetComponent<Collider>());
             Physics::IgnoreCollision(g->GetComponent<Collider>(), b->GetComponent<Collider>(), false);
         },
         true},
        {"layers ignored",
         [](GameObject*, GameObject* b) {
             b->SetLayer(12);
             Physics::IgnoreLayerCollision(0, 12);
         },
         false},
        {"layer changed after the pair formed",
         [](GameObject*, GameObject* b) {
             Physics::IgnoreLayerCollision(0, 13);
             // The Mover has a step of zero and serves only as a behaviour on which to call
             // Invoke. At 0.05 s the ball, whose underside started 0.5 above the ground, is still
             // in the air when its layer changes.
             b->AddComponent<Mover>(Vector3{})->Invoke("switch", 0.05f, [b] { b->SetLayer(13); });
         },
         false},
    };
    for (const IgnoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        // Ignored layers are set through Physics and not on an object of the scene, so they are
        // reset separately; otherwise one case could decide the next.
        Physics::ResetSettings();
        g_log.clear();
        GameObject* ground = Ground();
        GameObject* ball = Ball("Ball", {0, 1.0f, 0});
        ball->AddComponent<Recorder>();
        c.setUp(ground, ball);
        Frames(60);
        float y = ball->transform()->position().y;
        if (c.lands) {
            EXPECT_NEAR(y, 0.5f, 0.05f);
            EXPECT_EQ(Count("Ball.CollisionEnter:Ground"), 1);
        } else {
            // A ball held up by the ground would stay near 0.5, so a height below -1 shows that it
            // went through.
            EXPECT_LT(y, -1.0f);
            EXPECT_EQ(Count("Ball.CollisionEnter:Ground"), 0);
        }
    }
}

// Counts what a resting body hears each step, and what it was told of the touch.
class StayCounter : public Behaviour {
public:
    void OnCollisionStay(const Collision& c) override {
        ++stays;
        // Overwritten at each callback, so it holds the number of contact points in the latest
        // report.
        points = c.contacts.size();
    }
    void OnTriggerStay(Collider*) override { ++triggerStays; }
    int stays = 0;
    int triggerStays = 0;
    size_t points = 0;
};

TEST_F(PhysicsTest, RestingContactsReportEveryStepWithoutAllocating) {
    Ground();
    std::vector<StayCounter*> counters;
    for (int i = 0; i < 6; ++i) {
        // Unit boxes 2 apart leave gaps of 1, so each crate touches the ground and no other crate.
        // At y = 0.5 they start on the ground and need not fall.
        GameObject* box = Box("Crate", {i * 2.0f, 0.5f, 0});
        box->AddComponent<Rigidbody>();
        counters.push_back(box->AddComponent<StayCounter>());
    }
    // Spans x from -1 to 11, which covers the crates from -0.5 to 10.5, so each of them is also
    // inside this trigger.
    GameObject* zone = Box("Zone", {5, 0.5f, 0}, {12, 2, 2});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    Seconds(4);  // settled and asleep, every list at its size
    // Clears what was heard while settling, so that the counts cover just the second measured
    // below.
    for (StayCounter* c : counters) c->stays = c->triggerStays = 0;
    alloc_count::Window window;
    Seconds(1);
    EXPECT_EQ(window.count(), 0);
    // Rounded and not cut off, because the division may come out just under a whole number: a step
    // of 0.02 s must give 50 and not 49.
    const int steps = static_cast<int>(std::lround(1.0f / Time::fixedDeltaTime()));
    for (StayCounter* c : counters) {
        // One report for each step, asleep or not, as each crate has a single collision partner
        // and a single trigger around it.
        EXPECT_EQ(c->stays, steps);
        EXPECT_EQ(c->triggerStays, steps);
        EXPECT_GE(c->points, 1u);
    }
}

}  // namespace
}  // namespace engine
