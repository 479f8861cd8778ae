/*
 * Checks when the hooks of behaviours run and in what order, through creation, activation, frames,
 * scene loads and destruction. Recorder and small local behaviours push lines to one shared log,
 * and the tests drive objects, then compare the log with the lines they expect. Take empties the
 * log as it reads it, so a comparison covers what happened since the last Take, and an extra,
 * missing or swapped call fails it. Frames are 1/60 s long while fixed steps are 0.02 s, so
 * whether FixedUpdate appears depends on how many frames have run. Path lookup and the event type
 * come last.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// One log for all behaviours, so that the order across objects shows. It outlives a test, which is
// why the fixture clears it in SetUp.
std::vector<std::string> g_log;

// Logs its tag and the hook's name. The three hooks that run frame after frame stay quiet unless
// logFrames is set, so tests of the other hooks can run frames without extra lines.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { g_log.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(_tag + ".OnEnable"); }
    void Start() override { g_log.push_back(_tag + ".Start"); }
    void FixedUpdate() override { if (logFrames) g_log.push_back(_tag + ".FixedUpdate"); }
    void Update() override { if (logFrames) g_log.push_back(_tag + ".Update"); }
    void LateUpdate() override { if (logFrames) g_log.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(_tag + ".OnDestroy"); }
    bool logFrames = false;

private:
    std::string _tag;
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    // Hands over the log and empties it. Tests also call it for the emptying alone, to drop the
    // lines of their setup.
    std::vector<std::string> Take() {
        auto out = g_log;
        g_log.clear();
        return out;
    }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, HooksAcrossActivationFirstFrameDeactivationAndDestruction) {
    GameObject* g = GameObject::Create("A");
    auto* r = g->AddComponent<Recorder>("a");
    // On an active object, Awake and OnEnable run inside AddComponent, before any frame; Start
    // waits for the next one.
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));

    r->logFrames = true;
    Frames(1);  // 1/60 s < 0.02 s: no fixed step yet
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
    Frames(1);  // 2/60 s: one fixed step is due
    EXPECT_EQ(Take(), (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    r->logFrames = false;

    // The hook runs inside the call, so its line is there without a frame.
    g->SetActive(false);
    EXPECT_EQ(Take(), (Log{"a.OnDisable"}));
    g->SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.OnEnable"}));  // Awake and Start run once only
    Frames(1);
    EXPECT_EQ(Take(), Log{});

    // Switching the component gives the same pair of hooks as switching its object.
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Log{"a.OnDisable"}));
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"a.OnEnable"}));

    // The reference can still be tested after the object is destroyed, when g and r must no longer
    // be used.
    Ref<Recorder> ref(r);
    Destroy(g);
    EXPECT_TRUE(ref);  // deferred to the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDestroysWithoutOnDestroy) {
    GameObject* g = GameObject::Create("A");
    g->SetActive(false);
    g->AddComponent<Recorder>("a");
    // Adding a component to an inactive object runs no hook. Activating g below wakes its own
    // recorder and leaves b asleep.
    EXPECT_EQ(Take(), Log{});
    GameObject* h = GameObject::Create("B");
    h->SetActive(false);
    h->AddComponent<Recorder>("b");
    g->SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    Destroy(h);  // never awoken: no OnDestroy
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Start"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    c->AddComponent<Recorder>("c");
    Take();
    p->SetActive(false);
    // The child is inactive through its parent while its own flag stays on; the two are kept
    // apart.
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(Take(), (Log{"c.OnDisable"}));
    // The child is already inactive through its parent, so switching it off logs nothing. Its own
    // flag is now off, so the parent's return does not wake it, and it takes its own SetActive to
    // do so.
    c->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(Take(), Log{});
    c->SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.OnEnable"}));
}

TEST_F(LifecycleTest, TemplateWakesAsAWholeAfterItsBuilder) {
    // -1 would mean that Awake did not run, and 0 that it ran as the component was added, before
    // the builder had made Head and Body.
    int partsSeenAtAwake = -1;
    struct Counter : Behaviour {
        int* out;
        explicit Counter(int* o) : out(o) {}
        void Awake() override { *out = transform()->childCount(); }
    };
    Prefab prefab{"Zombie", [&](GameObject& root) {
                      root.AddComponent<Counter>(&partsSeenAtAwake);
                      GameObject::Create("Head", root.transform());
                      GameObject::Create("Body", root.transform());
                  }};
    GameObject* z = Instantiate(prefab, Vector3{1, 2, 3}, Quaternion::identity());
    EXPECT_EQ(partsSeenAtAwake, 2);
    EXPECT_EQ(z->name(), "Zombie(Clone)");
    EXPECT_EQ(z->transform()->position(), (Vector3{1, 2, 3}));
}

TEST_F(LifecycleTest, SceneLoadReplacesActiveSceneAtEndOfFrameAndKeepsPersistentObjects) {
    SceneManager::RegisterScene("One", [](Scene&) { GameObject::Create("A")->AddComponent<Recorder>("a"); });
    SceneManager::RegisterScene("Two", [](Scene&) { GameObject::Create("B")->AddComponent<Recorder>("b"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    GameObject* keep = GameObject::Create("Keep");
    keep->AddComponent<Recorder>("k");
    DontDestroyOnLoad(keep);
    Frames(1);
    // Drops the lines from loading the first scene and from the first frame, both Start calls
    // among them, so that the next log shows the switch alone.
    Take();

    // An unknown name is refused and leaves the pending load below and the active scene untouched.
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
    ASSERT_TRUE(SceneManager::LoadScene("Two"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    // The old scene is taken down before the new one is built. "k" logs nothing, as a persistent
    // object is not even disabled by the load, and b's Start waits for the next frame because the
    // switch comes at the end of this one.
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable"}));
    EXPECT_NE(FindObjectByPath("Keep"), nullptr);
    EXPECT_EQ(FindObjectByPath("A"), nullptr);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"b.Start"}));
}

TEST_F(LifecycleTest, DestroyInsideUpdateIsSafeAndFindSkipsInactive) {
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        void Update() override {
            // Destruction waits for the end of the frame, so both objects, this one included, stay
            // valid until the hook has returned.
            Destroy(victim.Get());
            Destroy(gameObject());
        }
    };
    GameObject* v = GameObject::Create("Victim");
    v->AddComponent<Recorder>("v");
    GameObject* k = GameObject::Create("Killer");
    k->AddComponent<Killer>()->victim = v;
    Frames(2);
    EXPECT_EQ(FindObjectByPath("Victim"), nullptr);
    EXPECT_EQ(FindObjectByPath("Killer"), nullptr);

    GameObject* a = GameObject::Create("Hidden");
    a->AddComponent<Recorder>("h");
    a->SetActive(false);
    // The victim's recorder is gone, so the hidden one is the only one left: skipped by default,
    // found when inactive objects are asked for.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);
}

// Types that reach a hook other than by a plain public override, beside ones that have none.
struct LateOnly : Behaviour {
    void LateUpdate() override { g_log.push_back("late.LateUpdate"); }
};
struct UpdateFromBase : Behaviour {
    // Logs the name of the object it sits on, which is why the line expected below is "g.Update".
    void Update() override { g_log.push_back(name() + ".Update"); }
};
// Declares no hook itself: Update comes to it from its base and must be noticed there.
struct InheritsUpdate : UpdateFromBase {};
class PrivateHooks : public Behaviour {
    // A private override is still called through the base class, as access is checked against the
    // type named in the call.
    void FixedUpdate() override { g_log.push_back("private.FixedUpdate"); }
    void Update() override { g_log.push_back("private.Update"); }
};
struct NoHooks : Behaviour {};

TEST_F(LifecycleTest, EachPhaseCallsTheBehavioursWithThatHookInTheOrderTheyWereAdded) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<NoHooks>();
    g->AddComponent<PrivateHooks>();
    g->AddComponent<LateOnly>();
    g->AddComponent<Recorder>("r")->logFrames = true;
    g->AddComponent<InheritsUpdate>();
    g->AddComponent<NoHooks>();
    // The first frame uses up Start and brings the clock to 1/60 s, so the next one reaches the
    // first fixed step at 0.02 s.
    Frames(1);
    Take();
    Frames(1);  // a fixed step is due
    // A phase finishes for all behaviours before the next begins, and within a phase the order is
    // that of adding: "late" was added before "r" and so comes first in LateUpdate.
    EXPECT_EQ(Take(), (Log{"private.FixedUpdate", "r.FixedUpdate", "private.Update", "r.Update", "g.Update",
                           "late.LateUpdate", "r.LateUpdate"}));
    // The two behaviours without hooks are counted too, although no phase calls them.
    EXPECT_EQ(World::BehaviourCount(), 6u);
}

TEST_F(LifecycleTest, StartPassReachesBehavioursWokenAfterTheCurrentOneAndAddedBeforeThePass) {
    struct Starter : Behaviour {
        std::string tag;
        std::function<void()> onStart;
        void Start() override {
            g_log.push_back(tag + ".Start");
            if (onStart)
                onStart();
        }
    };
    auto add = [](const std::string& tag, bool active) {
        GameObject* g = GameObject::Create(tag);
        // Set before the component is added, so that an inactive starter has not woken yet.
        g->SetActive(active);
        auto* s = g->AddComponent<Starter>();
        // Setting the tag after AddComponent is early enough, since Start does not run before the
        // next frame.
        s->tag = tag;
        return s;
    };
    // The order of these four lines is the order of the pass, on which the expected logs depend.
    Starter* a = add("a", true);
    Starter* b = add("b", false);
    Starter* c = add("c", true);
    Starter* d = add("d", false);
    // a wakes d (added after a): d starts in this pass. c wakes b (added before c) and makes e: both
    // wait for the next frame.
    a->onStart = [&] { d->gameObject()->SetActive(true); };
    c->onStart = [&] {
        b->gameObject()->SetActive(true);
        add("e", true);
    };
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Start", "c.Start", "d.Start"}));
    Frames(1);
    // b comes before e because it was added earlier, though both became ready during the same
    // pass. The frame after that is empty: Start does not run twice.
    EXPECT_EQ(Take(), (Log{"b.Start", "e.Start"}));
    Frames(1);
    EXPECT_EQ(Take(), Log{});
}

// A phase decides at each behaviour's turn whether it runs: a hook that switches later behaviours
// off (through a parent, by disabling, by moving under an inactive parent) or back on is obeyed in
// the same pass.
TEST_F(LifecycleTest, AHookThatSwitchesLaterBehavioursOffOrOnIsObeyedInTheSamePass) {
    struct Switcher : Behaviour {
        std::function<void()> once;
        void Update() override {
            // Emptied before the call, so the function runs once even though Update comes again;
            // the exchanged value lives until the call has ended.
            if (once)
                std::exchange(once, nullptr)();
        }
    };
    // Created first, so that its Update comes before those of the behaviours it switches.
    auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    GameObject* parent = GameObject::Create("parent");
    auto* a = GameObject::Create("a", parent->transform())->AddComponent<Recorder>("a");
    auto* b = GameObject::Create("b")->AddComponent<Recorder>("b");
    auto* c = GameObject::Create("c")->AddComponent<Recorder>("c");
    auto* d = GameObject::Create("d")->AddComponent<Recorder>("d");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    Frames(1);  // all started; no fixed step yet
    // Switched off after its Start has run, so coming back gives OnEnable and no second Start.
    d->gameObject()->SetActive(false);
    for (Recorder* r : {a, b, c, d}) r->logFrames = true;
    Take();
    switcher->once = [&] {
        parent->SetActive(false);
        b->SetEnabled(false);
        c->transform()->SetParent(off->transform());
        d->gameObject()->SetActive(true);
    };
    Frames(1);  // a fixed step is due
    // FixedUpdate comes before Update, so a, b and c still get it before they are switched off. d
    // was off at that point and misses it, but gets Update and LateUpdate in the very frame that
    // brings it back.
    EXPECT_EQ(Take(), (Log{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.OnDisable", "b.OnDisable",
                           "c.OnDisable", "d.OnEnable", "d.Update", "d.LateUpdate"}));
    // Three frames are 0.05 s, past the second fixed step at 0.04 s, so d now gets its
    // FixedUpdate.
    Frames(1);
    EXPECT_EQ(Take(), (Log{"d.FixedUpdate", "d.Update", "d.LateUpdate"}));
}

// A behaviour out of the LateUpdate phase keeps its other hooks, stays out across disabling and
// activation, and is called again once it wants the phase back.
TEST_F(LifecycleTest, ABehaviourThatLeavesLateUpdateKeepsItsOtherHooks) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>("r");
    r->SetLateUpdateWanted(false);  // before it has started: from its very first frame
    Frames(1);
    r->logFrames = true;
    // One frame's Update and LateUpdate calls (fixed steps come at their own pace).
    auto frame = [&] {
        // Drops the OnDisable and OnEnable lines logged by the switching between two frames.
        Take();
        Frames(1);
        Log log = Take();
        std::erase(log, "r.FixedUpdate");
        return log;
    };
    EXPECT_EQ(frame(), (Log{"r.Update"}));
    // Switches the component and its object off and on again, so the behaviour leaves its phases
    // and returns to them; being out of LateUpdate must survive that.
    r->SetEnabled(false);
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    r->SetEnabled(true);
    EXPECT_EQ(frame(), (Log{"r.Update"}));
    r->SetLateUpdateWanted(true);
    EXPECT_EQ(frame(), (Log{"r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, PathLookup) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* popup = GameObject::Create("PopupWin", canvas->transform());
    GameObject* panel = GameObject::Create("PanelMain", popup->transform());
    EXPECT_EQ(FindObjectByPath("Canvas/PopupWin/PanelMain"), panel);
    EXPECT_EQ(FindObjectByPath("*/PanelMain"), panel);
    EXPECT_EQ(FindObjectByPath("*/PopupWin/PanelMain"), panel);
    EXPECT_EQ(FindObjectByPath("Canvas/Missing"), nullptr);
    // The panel itself stays switched on but is inactive through its parent, and passing false
    // leaves such objects out.
    popup->SetActive(false);
    EXPECT_EQ(FindObjectByPath("Canvas/PopupWin/PanelMain", false), nullptr);
}

TEST(EventTest, InvokeWithoutSubscribersAndUnsubscribeDuringInvoke) {
    Event<int> e;
    // Without subscribers the call does nothing.
    e.Invoke(1);
    int sum = 0;
    // Declared ahead of Subscribe so that the handler can capture it by reference; the handler
    // reads it when invoked, after the real id has been assigned.
    Event<int>::Id id = 0;
    id = e.Subscribe([&](int v) {
        sum += v;
        // Removes the handler while the event is calling it; the second handler must still be
        // reached in the same Invoke.
        e.Unsubscribe(id);
    });
    e += [&](int v) { sum += 10 * v; };
    e.Invoke(2);
    e.Invoke(3);
    // Invoke(2) reaches both handlers and adds 2 and 20; Invoke(3) reaches the second one alone
    // and adds 30.
    EXPECT_EQ(sum, 2 + 20 + 30);
}

}  // namespace
}  // namespace engine
