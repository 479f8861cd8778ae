/*
 * Hands out copies of prefabs and takes them back for reuse. Each copy has a record in _copies
 * under its instance id, and each template keeps a stack of the ids that are free: SpawnFrom pops
 * from it and falls back to MakeCopy, and Despawn pushes the id back. Timed returns wait in
 * _delayed until RunDueReturns passes them to Despawn. Handlers and outside code can destroy a
 * copy at any moment, so references are tested again before use.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

SpawnPool::SpawnPool(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

Transform* SpawnPool::root() {
    if (_root)
        return _root->transform();
    if (!_copies.empty()) {
        Log::Warn("pool '{}': its root object was destroyed; starting again empty", _name);
        // The free stacks and the pending returns name copies by id, so they are emptied along
        // with the records. Templates keep their indices, so spawning by name goes on working. A
        // copy still alive under another parent is unknown from here on, and Despawn returns false
        // for it.
        _copies.clear();
        _delayed.clear();
        for (auto& t : _templates) t.available.clear();
    }
    GameObject* g = GameObject::Create(_name);
    if (g->scene() != _scene)
        World::MoveToScene(g, *_scene);
    _root = Ref<GameObject>(g);
    return g->transform();
}

size_t SpawnPool::Register(const PrefabRef& prefab) {
    if (auto it = _byPrefab.find(prefab.get()); it != _byPrefab.end())
        return it->second;
    // Templates are never removed, so an index stays valid in both maps and in every copy's
    // record.
    const size_t index = _templates.size();
    _templates.push_back(Template{prefab, {}});
    _byPrefab.emplace(prefab.get(), index);
    // emplace leaves an existing entry alone, so the first template of a name keeps it.
    if (!_byName.emplace(prefab->name, index).second)
        Log::Warn("pool '{}': a second template named '{}' can only be spawned by reference", _name,
                  prefab->name);
    return index;
}

void SpawnPool::AddTemplate(const PrefabRef& prefab, int preload) {
    if (!prefab) {
        Log::Error("pool '{}': no template given", _name);
        return;
    }
    const size_t index = Register(prefab);
    // Copies that are out count too: with a preload of 10, 3 out and 4 free, the loop starts at 7
    // and makes 3 more.
    for (int have = Count(index, true) + Count(index, false); have < preload; ++have)
        if (!MakeCopy(index, false, Vector3::zero(), Quaternion::identity(), nullptr))
            break;
}

bool SpawnPool::HasTemplate(std::string_view name) const {
    return _byName.contains(std::string(name));
}

int SpawnPool::MakeCopy(size_t templateIndex, bool active, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    Transform* under = parent ? parent : root();
    GameObject* g = nullptr;
    Vector3 scale;
    {
        // Held activation: a preloaded copy is switched off before anything wakes, so its Awake waits
        // for its first spawn; a spawned one wakes already placed.
        World::ActivationBatch batch;
        g = Instantiate(*_templates[templateIndex].prefab, position, rotation, under);
        if (!g)
            return 0;
        // Read before the batch ends, so that waking code can't have altered the scale which later
        // spawns restore.
        scale = g->transform()->localScale();
        g->SetActive(active);
    }
    // Waking code may have destroyed the object as the batch ended; no record is made then.
    if (!g->IsAlive())
        return 0;
    const int id = g->GetInstanceID();
    Copy& c = _copies[id];
    c.object = Ref<GameObject>(g);
    c.templateIndex = templateIndex;
    c.spawned = active;
    // A preloaded copy starts at 0 and reaches 1 at its first spawn, the number a copy made for a
    // spawn has from the start.
    c.generation = active ? 1 : 0;
    c.scale = scale;
    if (!active)
        _templates[templateIndex].available.push_back(id);
    return id;
}

Transform* SpawnPool::Spawn(std::string_view templateName, const Vector3& position,
                            const Quaternion& rotation, Transform* parent) {
    auto it = _byName.find(std::string(templateName));
    if (it == _byName.end()) {
        Log::Error("pool '{}': no template named '{}'", _name, templateName);
        return nullptr;
    }
    return SpawnFrom(it->second, position, rotation, parent);
}

Transform* SpawnPool::Spawn(const PrefabRef& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    if (!prefab) {
        Log::Error("pool '{}': no template given", _name);
        return nullptr;
    }
    return SpawnFrom(Register(prefab), position, rotation, parent);
}

Transform* SpawnPool::SpawnFrom(size_t templateIndex, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    std::vector<int>& available = _templates[templateIndex].available;
    while (!available.empty()) {
        const int id = available.back();
        available.pop_back();
        auto it = _copies.find(id);
        // An id can outlast its object. The record of a destroyed copy is dropped here, and the
        // search moves on to the next most recent return.
        if (it == _copies.end() || !it->second.object || it->second.spawned) {
            if (it != _copies.end() && !it->second.object)
                _copies.erase(it);
            continue;
        }
        Copy& c = it->second;
        c.spawned = true;
        // Raised before activation, so a delayed return requested from OnEnable already carries
        // the number of this spawn.
        ++c.generation;
        GameObject* g = c.object.Get();
        Transform* t = g->transform();
        // Parent, pose and scale are set before SetActive, so OnEnable finds the copy in its final
        // place.
        t->SetParent(parent ? parent : root(), true);
        t->SetPositionAndRotation(position, rotation);
        t->SetLocalScale(c.scale);
        g->SetActive(true);
        return t;
    }
    const int id = MakeCopy(templateIndex, true, position, rotation, parent);
    if (!id)
        return nullptr;
    GameObject* g = _copies[id].object.Get();
    return g ? g->transform() : nullptr;
}

SpawnPool::Copy* SpawnPool::Find(const Transform* instance) {
    if (!instance)
        return nullptr;
    auto it = _copies.find(instance->gameObject()->GetInstanceID());
    // The record must also refer to this very object; one whose object is gone never matches.
    if (it == _copies.end() || it->second.object.Get() != instance->gameObject())
        return nullptr;
    return &it->second;
}

const SpawnPool::Copy* SpawnPool::Find(const Transform* instance) const {
    return const_cast<SpawnPool*>(this)->Find(instance);
}

bool SpawnPool::Despawn(Transform* instance) {
    Copy* c = Find(instance);
    if (!c) {
        if (instance)
            Log::Warn("pool '{}': '{}' is not one of its copies", _name, instance->name());
        return false;
    }
    if (!c->spawned)
        return false;
    // Cleared before deactivation, so a handler that despawns the same copy again gets false
    // instead of returning it twice. The values needed later are copied out, because a handler may
    // cause the record to be erased.
    c->spawned = false;
    const Ref<GameObject> object = c->object;
    const int id = object->GetInstanceID();
    const size_t templateIndex = c->templateIndex;
    object->SetActive(false);
    // OnDisable handlers run above and may have destroyed the copy at once.
    if (!object) {
        _copies.erase(id);
        return true;
    }
    Transform* r = root();
    if (object->transform()->parent() != r)
        object->transform()->SetParent(r, true);
    // Pushed only now, so a spawn made from an OnDisable handler can't pick up this copy halfway
    // through its return.
    _templates[templateIndex].available.push_back(id);
    return true;
}

bool SpawnPool::Despawn(Transform* instance, float delay) {
    if (delay <= 0.0f)
        return Despawn(instance);
    const Copy* c = Find(instance);
    if (!c || !c->spawned)
        return false;
    // Requests don't replace each other. If two are pending for one spawn, the earlier due one
    // returns the copy and the other is skipped when its time comes.
    _delayed.push_back(
        {Time::timeAsDouble() + delay, instance->gameObject()->GetInstanceID(), c->generation});
    return true;
}

void SpawnPool::RunDueReturns(double now) {
    if (_delayed.empty())
        return;
    // Due requests are moved out first, because Despawn can run handlers that add to _delayed. A
    // request added that way waits for a later call.
    std::vector<DelayedReturn> due;
    std::erase_if(_delayed, [&](const DelayedReturn& d) {
        if (d.due > now)
            return false;
        due.push_back(d);
        return true;
    });
    for (const DelayedReturn& d : due) {
        auto it = _copies.find(d.id);
        if (it == _copies.end() || !it->second.object || !it->second.spawned)
            continue;
        // For example, a request made at generation 1 is skipped if the copy was returned by hand
        // and spawned again, which made it 2.
        if (it->second.generation != d.generation)
            continue;  // returned and spawned again since
        Despawn(it->second.object->transform());
    }
}

void SpawnPool::DespawnAll() {
    // Listed first, since handlers run by Despawn may change _copies. The references are tested
    // again below because one return may destroy another copy.
    std::vector<Ref<GameObject>> out;
    for (auto& [id, c] : _copies)
        if (c.spawned && c.object)
            out.push_back(c.object);
    for (auto& g : out)
        if (g)
            Despawn(g->transform());
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    const Copy* c = Find(instance);
    return c && c->spawned;
}

int SpawnPool::Count(size_t templateIndex, bool spawned) const {
    // Walks every record of the pool, and leaves out those whose object was destroyed but which
    // are not yet erased.
    return static_cast<int>(std::count_if(_copies.begin(), _copies.end(), [&](const auto& e) {
        return e.second.templateIndex == templateIndex && e.second.spawned == spawned && e.second.object;
    }));
}

int SpawnPool::CountSpawned(std::string_view templateName) const {
    auto it = _byName.find(std::string(templateName));
    return it == _byName.end() ? 0 : Count(it->second, true);
}

int SpawnPool::CountAvailable(std::string_view templateName) const {
    auto it = _byName.find(std::string(templateName));
    return it == _byName.end() ? 0 : Count(it->second, false);
}

int SpawnPool::CountAll(std::string_view templateName) const {
    return CountSpawned(templateName) + CountAvailable(templateName);
}

}  // namespace engine
