/*
 * Drives behaviours from registration to destruction, and finds, moves, clones and destroys the
 * objects that carry them. A registered behaviour gets a serial and a place in the phase lists;
 * once its object is active it is woken, waits in a list sorted by serial for RunStart, and only
 * then do its run flags let the phase hooks reach it. Hooks may create, disable or destroy things
 * at almost any point, so state flags are set before a hook is called, removals leave holes, and
 * work lists hold Refs that are tested again before use. Destroy requests are queued until
 * ProcessDestroys, while DestroyImmediate acts at once. Path lookups and PathOf share one notation
 * for siblings of equal name.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneOrder.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Behaviours in the order they were added. Destruction leaves a hole (null) that the end of the
// frame closes, so a phase walking the list never sees it shift under it. Beside each one the list
// keeps whether its hooks run now (started, enabled, active in hierarchy), kept up to date as those
// change, so that a phase passes over the idle ones (a pooled zombie's ragdoll, say) without reading
// the behaviour or its object.
class BehaviourList {
public:
    // Each behaviour carries an array of four positions, one per list; `slot` says which of them
    // belongs to this list. A negative position means the behaviour is not in it.
    explicit BehaviourList(size_t slot) : _slot(slot) {}
    void Add(Behaviour* b, std::array<int, 4>& slots, bool runs) {
        slots[_slot] = static_cast<int>(_items.size());
        _items.push_back(b);
        _runs.push_back(runs);
    }
    void Remove(Behaviour* b, std::array<int, 4>& slots) {
        const int i = slots[_slot];
        // A position alone is not enough: the entry must still hold this behaviour, or another
        // one's place would be cleared.
        if (i >= 0 && i < static_cast<int>(_items.size()) && _items[static_cast<size_t>(i)] == b) {
            _items[static_cast<size_t>(i)] = nullptr;
            // Clearing the flag with the pointer is what keeps a phase from calling through the
            // null entry.
            _runs[static_cast<size_t>(i)] = false;
            _holes = true;
        }
        slots[_slot] = -1;
    }
    void SetRuns(const std::array<int, 4>& slots, bool runs) {
        if (const int i = slots[_slot]; i >= 0)
            _runs[static_cast<size_t>(i)] = runs;
    }
    template <class SlotsOf>
    void Compact(SlotsOf&& slotsOf) {
        if (!_holes)
            return;
        // Slides the survivors down in order and rewrites their stored positions. With [A, null,
        // C], C moves from 2 to 1 and its slot becomes 1; without that, a later SetRuns or Remove
        // would use the old position.
        size_t kept = 0;
        for (size_t i = 0; i < _items.size(); ++i) {
            if (!_items[i])
                continue;
            _items[kept] = _items[i];
            _runs[kept] = _runs[i];
            slotsOf(_items[kept])[_slot] = static_cast<int>(kept);
            ++kept;
        }
        _items.resize(kept);
        _runs.resize(kept);
        _holes = false;
    }
    size_t size() const { return _items.size(); }
    Behaviour* operator[](size_t i) const { return _items[i]; }
    const std::vector<Behaviour*>& items() const { return _items; }
    const std::vector<uint8_t>& runs() const { return _runs; }

private:
    size_t _slot;
    std::vector<Behaviour*> _items;
    std::vector<uint8_t> _runs;
    bool _holes = false;
};

// Every behaviour; then, per phase, only those whose type overrides its hook (a phase that called
// every behaviour's empty hook would cost the size of the scene, most of it pooled and idle).
BehaviourList g_behaviours(0);
BehaviourList g_fixedUpdates(1);
BehaviourList g_updates(2);
BehaviourList g_lateUpdates(3);
uint64_t g_nextSerial = 0;

// The value the run flags cache. Whatever changes one of its inputs has to be followed by
// World::RunsChanged, or the phases go on using the old answer.
bool Runs(const Behaviour& b) {
    return b.started() && b.isActiveAndEnabled();
}

// The awake behaviours that have not started, by the order they were added (not the order they
// woke), as a walk of every behaviour would meet them.
struct PendingStart {
    uint64_t serial;
    Behaviour* behaviour;  // null once started or destroyed
};
// Sorted by serial, which PendingStartAt relies on. A cleared entry keeps its serial, so the
// binary search still works while there are holes.
std::vector<PendingStart> g_pendingStart;
bool g_pendingStartHoles = false;
// Bumped when a behaviour is put anywhere but at the end, so a pass in progress finds its place again.
uint64_t g_pendingStartInserts = 0;

// The first entry whose serial is not below the given one, or the end; the caller has to check
// that it is the one it wanted.
auto PendingStartAt(uint64_t serial) {
    return std::lower_bound(g_pendingStart.begin(), g_pendingStart.end(), serial,
                            [](const PendingStart& p, uint64_t s) { return p.serial < s; });
}

// Behaviours to be woken when the outermost ActivationBatch ends. One may be listed twice, since
// the flags tested in SyncNow make the second visit do nothing.
std::vector<Ref<Behaviour>> g_pendingSync;

// Exactly one of `object` and `component` is filled in by Destroy; `time` is on the clock of
// Time::timeAsDouble().
struct DelayedDestroy {
    double time;
    Ref<GameObject> object;
    Ref<Component> component;
};
std::vector<Ref<GameObject>> g_destroyObjects;
std::vector<Ref<Component>> g_destroyComponents;
std::vector<DelayedDestroy> g_delayed;

// Scratch lists reused across calls (activation is on the per-shot path of pooled bullets); a hook
// that activates or deactivates more objects nests one level deeper and gets its own list. A deque,
// so that growing it for a nested call leaves the outer lists where they are.
template <class T>
class ScratchList {
public:
    explicit ScratchList(std::deque<std::vector<T>>& pool, size_t& depth) : _depth(depth) {
        if (pool.size() <= depth) pool.resize(depth + 1);
        // Takes the list at the current depth and steps one deeper. The destructor steps back, so
        // these must be released in reverse order of creation, as locals are.
        _list = &pool[depth++];
        _list->clear();
    }
    ~ScratchList() {
        // Drops the contents but keeps the capacity, which is what makes reuse cheaper than a
        // fresh vector.
        _list->clear();
        --_depth;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<T>& operator*() { return *_list; }

private:
    size_t& _depth;
    std::vector<T>* _list;
};

std::deque<std::vector<Ref<Behaviour>>> g_behaviourScratch;
size_t g_behaviourScratchDepth = 0;
std::deque<std::vector<GameObject*>> g_objectScratch;
size_t g_objectScratchDepth = 0;

// Lists an object's behaviours before those of its children. With `onlyActive`, an inactive object
// cuts off its whole branch.
void CollectBehaviours(GameObject* g, std::vector<Ref<Behaviour>>& out, bool onlyActive) {
    if (onlyActive && !g->activeInHierarchy()) return;
    for (auto& c : g->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    for (auto& child : g->children()) CollectBehaviours(child.get(), out, onlyActive);
}

}  // namespace

void World::SyncNow(Behaviour* b) {
    if (b->_destroyed) return;
    GameObject* g = b->gameObject();
    if (!g->activeInHierarchy()) return;
    if (!b->_awoken) {
        // Set before Awake runs, so that a Sync of the same behaviour from inside its own Awake
        // does not call it again.
        b->_awoken = true;
        b->_startPending = true;
        // Usually the newest behaviour wakes last and goes at the end. One that was created
        // inactive and wakes late is inserted at its serial instead, which shifts the entries
        // behind it and so has to be counted for RunStart.
        if (g_pendingStart.empty() || g_pendingStart.back().serial < b->_serial) {
            g_pendingStart.push_back({b->_serial, b});
        } else {
            g_pendingStart.insert(PendingStartAt(b->_serial), {b->_serial, b});
            ++g_pendingStartInserts;
        }
        b->Awake();
    }
    // The conditions are read afresh because Awake may have disabled the behaviour or deactivated
    // its object. `_enabledNotified` pairs the hooks: OnEnable is not repeated until an OnDisable
    // has cleared it.
    if (b->_enabled && !b->_enabledNotified && !b->_destroyed && g->activeInHierarchy()) {
        b->_enabledNotified = true;
        b->OnEnable();
    }
}

// -- lifecycle bookkeeping ---------------------------------------------------------------------

void World::Register(Behaviour* b, BehaviourHooks hooks) {
    // Serials only grow, so they give the order of adding even after compaction has changed the
    // list positions.
    b->_serial = g_nextSerial++;
    b->_hearsContacts = hooks.contacts;
    if (hooks.contacts)
        ++b->gameObject()->_contactListeners;
    ++b->gameObject()->_behaviourCount;
    const bool runs = Runs(*b);
    g_behaviours.Add(b, b->_listSlots, runs);
    if (hooks.fixedUpdate)
        g_fixedUpdates.Add(b, b->_listSlots, runs);
    if (hooks.update)
        g_updates.Add(b, b->_listSlots, runs);
    if (hooks.lateUpdate)
        g_lateUpdates.Add(b, b->_listSlots, runs && b->_lateUpdateWanted);
}

void World::Unregister(Behaviour* b) {
    // The slot in the full list doubles as the mark of being registered. It is tested before the
    // loop below resets it to -1, so a second call does not lower the counts again.
    if (b->_listSlots[0] >= 0) {
        --b->gameObject()->_behaviourCount;
        if (b->_hearsContacts)
            --b->gameObject()->_contactListeners;
    }
    for (BehaviourList* list : {&g_behaviours, &g_fixedUpdates, &g_updates, &g_lateUpdates})
        list->Remove(b, b->_listSlots);
    if (b->_startPending) {
        auto it = PendingStartAt(b->_serial);
        if (it != g_pendingStart.end() && it->behaviour == b) {
            // Blanked rather than erased, since RunStart may be walking the list by index at this
            // moment.
            it->behaviour = nullptr;
            g_pendingStartHoles = true;
        }
        b->_startPending = false;
    }
}

void World::RunsChanged(Behaviour* b) {
    // Not registered, or already removed: there are no flags to update.
    if (b->_listSlots[0] < 0)
        return;
    const bool runs = Runs(*b);
    for (BehaviourList* list : {&g_behaviours, &g_fixedUpdates, &g_updates})
        list->SetRuns(b->_listSlots, runs);
    // Late update has a condition of its own besides Runs(), so its flag is set apart from the
    // other three.
    g_lateUpdates.SetRuns(b->_listSlots, runs && b->_lateUpdateWanted);
}

void World::ActiveChanged(GameObject* g) {
    // Saves the dynamic_cast over every component for objects that carry no behaviour.
    if (g->_behaviourCount == 0)
        return;
    for (auto& c : g->_components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            RunsChanged(b);
}

// Must run between phases, not from a hook: RunHook fixes its count at the start, and a list that
// shrank under it would be indexed past its end.
void World::CompactBehaviours() {
    for (BehaviourList* list : {&g_behaviours, &g_fixedUpdates, &g_updates, &g_lateUpdates})
        list->Compact([](Behaviour* b) -> std::array<int, 4>& { return b->_listSlots; });
}

size_t World::BehaviourCount() {
    const auto& all = g_behaviours.items();
    // Holes left by removals are still in the list, so its size would count too many.
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [](auto* b) { return b; }));
}

void World::Sync(Behaviour* b) {
    // While a batch is open nothing wakes, so an object can be built completely before its first
    // Awake.
    if (_batchDepth > 0) {
        g_pendingSync.emplace_back(b);
        return;
    }
    SyncNow(b);
}

void World::SyncTree(GameObject* g) {
    ScratchList<Ref<Behaviour>> scratch(g_behaviourScratch, g_behaviourScratchDepth);
    std::vector<Ref<Behaviour>>& list = *scratch;
    // Collected before any hook runs, because hooks can change the components and children being
    // walked.
    CollectBehaviours(g, list, true);
    if (_batchDepth > 0) {
        g_pendingSync.insert(g_pendingSync.end(), list.begin(), list.end());
        return;
    }
    for (auto& r : list)
        if (r) SyncNow(r.Get());
}

World::ActivationBatch::~ActivationBatch() {
    // Only the outermost batch wakes anything. The depth is already 0 here, so a Sync made by a
    // hook below acts directly instead of queueing.
    if (--World::_batchDepth > 0) return;
    // Wake in creation order; a wake may create more objects, which wake at once.
    std::vector<Ref<Behaviour>> pending;
    // Emptied before the hooks run: one that opens a batch of its own fills and drains the shared
    // list without disturbing this loop.
    pending.swap(g_pendingSync);
    for (auto& r : pending)
        if (r) SyncNow(r.Get());
}

void World::CollectDeactivated(GameObject* o, std::vector<GameObject*>& out) {
    // An object already inactive has an inactive subtree, so nothing below it needs a change or a
    // notice.
    if (!o->_activeInHierarchy) return;
    o->_activeInHierarchy = false;
    ObjectRegistry::ActivationChanged(o);
    // Has to follow the change of `_activeInHierarchy`, from which the run flags are worked out.
    ActiveChanged(o);
    out.push_back(o);
    for (auto& c : o->_children) CollectDeactivated(c.get(), out);
}

// Sets flags and calls no hooks; those come from SyncNow, which reads the flags, so this has to
// come before SyncTree. A child switched off by itself stops the descent and keeps its branch
// inactive.
void World::MarkActiveTree(GameObject* g) {
    if (!g->_activeInHierarchy) {
        g->_activeInHierarchy = true;
        ObjectRegistry::ActivationChanged(g);
        ActiveChanged(g);
    }
    for (auto& c : g->_children)
        if (c->_activeSelf) MarkActiveTree(c.get());
}

void World::SetSceneTree(GameObject* g, Scene* scene) {
    g->_scene = scene;
    for (auto& c : g->_children) SetSceneTree(c.get(), scene);
}

void World::NotifyDeactivated(GameObject* g) {
    ScratchList<GameObject*> objectScratch(g_objectScratch, g_objectScratchDepth);
    std::vector<GameObject*>& objects = *objectScratch;
    // The whole subtree is marked inactive before the first OnDisable, so no hook sees it half
    // switched off.
    CollectDeactivated(g, objects);
    ScratchList<Ref<Behaviour>> scratch(g_behaviourScratch, g_behaviourScratchDepth);
    std::vector<Ref<Behaviour>>& list = *scratch;
    for (GameObject* o : objects)
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (auto& r : list) {
        if (!r) continue;
        Behaviour* b = r.Get();
        // Routines end even for a behaviour that was never told it was enabled.
        RoutineScheduler::Instance().StopAll(b);
        if (b->_enabledNotified) {
            b->_enabledNotified = false;
            b->OnDisable();
        }
    }
}

void World::MoveToScene(GameObject* root, Scene& scene) {
    Scene* from = root->_scene;
    // Only a root can move: a child is owned by its parent's list, not by the scene's.
    if (!from || root->_parent) return;
    auto it = std::find_if(from->_roots.begin(), from->_roots.end(), [&](auto& u) { return u.get() == root; });
    if (it == from->_roots.end()) return;
    // Ownership passes through `owned`, so the object keeps its address and existing pointers stay
    // good. It becomes the last root of the target, even when that is the scene it was already in.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->_roots.erase(it);
    SetSceneTree(root, &scene);
    scene._roots.push_back(std::move(owned));
    SceneOrder::Shifted();
    ObjectRegistry::Moved(root);
}

// -- destruction -------------------------------------------------------------------------------

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    // With a delay of 2 asked for at time 10, the entry falls due in the first ProcessDestroys at
    // time 12 or later. A delay of zero or less goes straight to the list for the next
    // ProcessDestroys.
    if (delay > 0.0f)
        g_delayed.push_back({Time::timeAsDouble() + delay, Ref<GameObject>(object), {}});
    else
        g_destroyObjects.emplace_back(object);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("a Transform cannot be destroyed on its own ('{}')", component->name());
        return;
    }
    if (delay > 0.0f)
        g_delayed.push_back({Time::timeAsDouble() + delay, {}, Ref<Component>(component)});
    else
        g_destroyComponents.emplace_back(component);
}

void DestroyImmediate(GameObject* object) {
    if (object) World::DestroyNow(object);
}

void World::DestroyNow(GameObject* g) {
    // The mark covers the whole subtree before any hook runs, so a hook that asks to destroy this
    // object or one below it returns here, and the subtree is taken apart once.
    if (g->_destroying) return;
    std::function<void(GameObject*)> mark = [&](GameObject* o) {
        o->_destroying = true;
        for (auto& c : o->_children) mark(c.get());
    };
    mark(g);
    // Comes before the OnDestroy loop so that each enabled behaviour hears OnDisable first.
    if (g->_activeInHierarchy) NotifyDeactivated(g);
    std::vector<Ref<Behaviour>> list;
    // Inactive branches are included: their behaviours also have to leave the lists, which hold
    // plain pointers.
    CollectBehaviours(g, list, false);
    for (auto& r : list) {
        if (!r) continue;
        Behaviour* b = r.Get();
        RoutineScheduler::Instance().StopAll(b);
        // OnDestroy goes only to behaviours that had their Awake. `_destroyed` is set ahead of it
        // so that SyncNow refuses to wake or enable the behaviour from here on.
        bool awoken = b->_awoken;
        b->_destroyed = true;
        if (awoken) b->OnDestroy();
        // Repeated because OnDestroy may itself have started routines.
        RoutineScheduler::Instance().StopAll(b);
        Unregister(b);
    }
    // Take it out of its owner; the unique_ptr frees the subtree.
    GameObject* parent = g->_parent;
    // The owner is the parent's child list, or the scene's roots for an object without a parent.
    std::vector<std::unique_ptr<GameObject>>* list2 = parent ? &parent->_children : (g->_scene ? &g->_scene->_roots : nullptr);
    if (!list2) return;
    auto it = std::find_if(list2->begin(), list2->end(), [&](auto& u) { return u.get() == g; });
    if (it != list2->end()) {
        // Moved out and erased before being freed, so the destructors run when the owner's list no
        // longer holds the object.
        std::unique_ptr<GameObject> owned = std::move(*it);
        list2->erase(it);
        SceneOrder::Shifted();
        owned.reset();
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject();
    // Only behaviours have hooks and list entries; other components go straight to removal.
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        RoutineScheduler::Instance().StopAll(b);
        if (b->_enabledNotified) {
            b->_enabledNotified = false;
            b->OnDisable();
        }
        bool awoken = b->_awoken;
        b->_destroyed = true;
        if (awoken) b->OnDestroy();
        RoutineScheduler::Instance().StopAll(b);
        Unregister(b);
    }
    ObjectRegistry::Removed(c);
    auto it = std::find_if(g->_components.begin(), g->_components.end(), [&](auto& u) { return u.get() == c; });
    if (it != g->_components.end()) {
        // `owned` lives to the end of this block, so the component is freed only after it has left
        // the object's list and the lookups were forgotten.
        std::unique_ptr<Component> owned = std::move(*it);
        g->_components.erase(it);
        g->ForgetLookups();
    }
}

void World::ProcessDestroys() {
    double now = Time::timeAsDouble();
    for (size_t i = 0; i < g_delayed.size();) {
        if (g_delayed[i].time <= now) {
            if (g_delayed[i].object) g_destroyObjects.push_back(g_delayed[i].object);
            if (g_delayed[i].component) g_destroyComponents.push_back(g_delayed[i].component);
            // Erasing brings the next entry to index `i`, so the index stays put.
            g_delayed.erase(g_delayed.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy and OnDisable may queue more, so rounds repeat until both lists are empty. Each
    // round swaps the lists out first, so hooks add to fresh ones, and takes components before
    // objects.
    while (!g_destroyObjects.empty() || !g_destroyComponents.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(g_destroyComponents);
        for (auto& r : comps)
            if (r) DestroyComponentNow(r.Get());
        std::vector<Ref<GameObject>> objs;
        objs.swap(g_destroyObjects);
        for (auto& r : objs)
            if (r) DestroyNow(r.Get());
    }
    // Drops entries whose target went away by other means before its time came.
    std::erase_if(g_delayed, [](const DelayedDestroy& d) { return !d.object && !d.component; });
}

// -- frame phases ------------------------------------------------------------------------------

// Each phase calls the behaviours in the order they were added; those added during a pass wait for
// the next one.
void World::RunHook(const std::vector<Behaviour*>& list, const std::vector<uint8_t>& runs,
                    void (Behaviour::*hook)()) {
    // The count is fixed here to leave out behaviours added during the pass. Indexing is needed
    // because such an addition may reallocate the vectors, and the flag is read just before each
    // call, so a behaviour disabled or removed by an earlier hook is passed over.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (runs[i])
            (list[i]->*hook)();
}

void World::RunFixedUpdate() {
    RunHook(g_fixedUpdates.items(), g_fixedUpdates.runs(), &Behaviour::FixedUpdate);
}

void World::RunStart() {
    // A Start may wake more behaviours: those added before this pass began and after the one starting
    // start in it too, as a walk of every behaviour would reach them.
    const uint64_t limit = g_nextSerial;
    // For example, while serial 5 starts, its Start wakes serials 3 and 7. Both are inserted, and
    // the search for 6 resumes at 7, which starts in this pass; 3 lies behind and waits for the
    // next.
    size_t i = 0;
    while (i < g_pendingStart.size() && g_pendingStart[i].serial < limit) {
        Behaviour* b = g_pendingStart[i].behaviour;
        // An inactive or disabled behaviour keeps its entry and is tried again in the next pass.
        if (!b || !b->isActiveAndEnabled()) {
            ++i;
            continue;
        }
        const uint64_t serial = g_pendingStart[i].serial;
        const uint64_t inserts = g_pendingStartInserts;
        // The entry is cleared and the flags set before Start, so that if Start destroys the
        // behaviour or switches it off, that change comes last and stands.
        g_pendingStart[i].behaviour = nullptr;
        g_pendingStartHoles = true;
        b->_startPending = false;
        b->_started = true;
        RunsChanged(b);
        b->Start();
        if (inserts == g_pendingStartInserts)
            ++i;
        else
            i = static_cast<size_t>(PendingStartAt(serial + 1) - g_pendingStart.begin());
    }
    if (g_pendingStartHoles) {
        std::erase_if(g_pendingStart, [](const PendingStart& p) { return !p.behaviour; });
        g_pendingStartHoles = false;
    }
}

void World::RunUpdate() {
    RunHook(g_updates.items(), g_updates.runs(), &Behaviour::Update);
}

void World::RunLateUpdate() {
    RunHook(g_lateUpdates.items(), g_lateUpdates.runs(), &Behaviour::LateUpdate);
}

void World::BroadcastApplicationPause(bool paused) {
    // Set before the hooks, so they read the new state.
    Application::isFocused = !paused;
    std::vector<Ref<Behaviour>> list;
    // Copied to Refs first, since a hook may add or destroy behaviours. Disabled ones are told as
    // well, as long as they have woken.
    for (Behaviour* b : g_behaviours.items())
        if (b && b->_awoken) list.emplace_back(b);
    for (auto& r : list)
        if (r) r->OnApplicationPause(paused);
}

// -- lookup ------------------------------------------------------------------------------------

bool World::Walk(GameObject* g, bool includeInactive, const std::function<bool(GameObject*)>& fn) {
    // Returning true skips this branch but lets the walk go on; false, which comes only from `fn`,
    // ends it at all levels.
    if (!includeInactive && !g->activeInHierarchy()) return true;
    if (!fn(g)) return false;
    // The size is read again at each step, so children that `fn` appends are visited too.
    for (size_t i = 0; i < g->children().size(); ++i)
        if (!Walk(g->children()[i].get(), includeInactive, fn)) return false;
    return true;
}

namespace {

using ObjectList = std::vector<std::unique_ptr<GameObject>>;

// One path segment in a list of siblings: the first of that name, or "name[n]" for the n-th (from 0)
// of that name when no sibling is called "name[n]" itself.
GameObject* FindSegment(const ObjectList& list, std::string_view piece) {
    // A literal match comes first, so an object really named "Wall[2]" is found before the third
    // "Wall".
    for (auto& g : list)
        if (g->name() == piece) return g.get();
    if (!piece.ends_with(']')) return nullptr;
    size_t open = piece.rfind('[');
    // Demands at least one character between the brackets: "Wall[2]" has open 4 and size 7, and 6
    // > 6 is false, so it passes, while "Wall[]" is refused.
    if (open == std::string_view::npos || open + 2 > piece.size() - 1) return nullptr;
    size_t index = 0;
    for (char c : piece.substr(open + 1, piece.size() - open - 2)) {
        // The bound is tested before each multiplication, which keeps a long run of digits from
        // overflowing the index.
        if (c < '0' || c > '9' || index > 1'000'000) return nullptr;
        index = index * 10 + static_cast<size_t>(c - '0');
    }
    std::string_view name = piece.substr(0, open);
    for (auto& g : list)
        if (g->name() == name && index-- == 0) return g.get();
    return nullptr;
}

// Follows the path one segment at a time and gives null as soon as one is missing. Empty segments
// are skipped, so "Arm//Hand" equals "Arm/Hand", and an empty path gives `g` itself.
GameObject* FindBelow(GameObject* g, std::string_view path) {
    while (g && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view piece = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!piece.empty()) g = FindSegment(g->children(), piece);
    }
    return g;
}

// The segment that names `g` among its siblings: its name, with "[n]" when an earlier sibling shares it.
std::string SegmentOf(const GameObject& g, const ObjectList& siblings) {
    // Counts the earlier siblings of the same name, which is the index FindSegment counts back
    // down: the first "Wall" stays "Wall", the second becomes "Wall[1]".
    size_t before = 0;
    for (auto& s : siblings) {
        if (s.get() == &g) break;
        if (s->name() == g.name()) ++before;
    }
    return before == 0 ? g.name() : g.name() + "[" + std::to_string(before) + "]";
}

}  // namespace

GameObject* FindObjectByPath(std::string_view path, bool includeInactive) {
    if (path.starts_with("*/")) {
        std::string_view name = path.substr(2);
        std::string_view rest;
        if (size_t slash = name.find('/'); slash != std::string_view::npos) {
            rest = name.substr(slash + 1);
            name = name.substr(0, slash);
        }
        GameObject* found = nullptr;
        World::ForEachObject(
            [&](GameObject* g) {
                if (g->name() != name) return true;
                if (rest.empty()) {
                    found = g;
                    return false;
                }
                if (GameObject* below = FindBelow(g, rest); below && below != g) {
                    found = below;
                    return false;
                }
                return true;
            },
            includeInactive);
        return found;
    }
    std::string_view first = path.substr(0, path.find('/'));
    std::string_view rest = path.size() > first.size() ? path.substr(first.size() + 1) : std::string_view{};
    // The active scene has precedence; the persistent one is tried when the path leads nowhere
    // there, or to an inactive object that the caller does not want.
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::PersistentScene()}) {
        GameObject* root = FindSegment(s->roots(), first);
        if (!root) continue;
        GameObject* g = FindBelow(root, rest);
        // A rest made only of slashes leads back to the root: "Player//" leaves "/" and is
        // refused, while "Player/" leaves nothing and gives the root.
        if (!g || (!rest.empty() && g == root)) continue;
        if (!includeInactive && !g->activeInHierarchy()) continue;
        return g;
    }
    return nullptr;
}

std::string PathOf(const GameObject& object) {
    std::vector<std::string> segments;
    // Climbs from the object to its root, so the segments come out leaf first and are joined in
    // reverse below. A root is numbered among the roots of its scene, which it must therefore
    // have.
    for (const GameObject* g = &object; g;) {
        Transform* parent = g->transform()->parent();
        const GameObject* up = parent ? parent->gameObject() : nullptr;
        segments.push_back(SegmentOf(*g, up ? up->children() : g->scene()->roots()));
        g = up;
    }
    std::string path;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

// -- instantiation -----------------------------------------------------------------------------

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* g = nullptr;
    {
        // The inner block ends the batch before the return, so the clone wakes after `build` has
        // added everything and before the caller gets it.
        World::ActivationBatch batch;
        g = GameObject::Create(prefab.name + "(Clone)", parent);
        if (prefab.build) prefab.build(*g);
    }
    return g && g->IsAlive() ? g : nullptr;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* g = nullptr;
    {
        World::ActivationBatch batch;
        g = GameObject::Create(prefab.name + "(Clone)", parent);
        if (prefab.build) prefab.build(*g);
        // Placed while the batch is still open, so Awake and OnEnable already see the final
        // position and rotation. These are world values, whatever the parent.
        g->transform()->SetPositionAndRotation(position, rotation);
    }
    return g;
}

}  // namespace engine
