#pragma once
// One named pool of reusable copies of templates. Its copies live under one scene object named after
// the pool (the pool's root): spawned copies are active wherever they were placed, returned copies are
// inactive children of the root until the next spawn of their template.
//
//   Spawn    takes a returned copy of the template (or makes a new one when none is left), places it,
//            restores the template's own scale, and activates it (Awake the first time, OnEnable each
//            time). A template given by reference that the pool does not know yet is added on the way.
//   Despawn  deactivates a spawned copy and puts it back under the root. Returning a copy that is not
//            out (already returned, or never spawned) does nothing and says so by returning false.
//   Despawn with a delay returns the copy after that many seconds of game time, unless it has been
//            returned in between (a later spawn of the same copy is not returned by an old request).
//
// Copies destroyed by anyone else are forgotten.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class SpawnPool {
public:
    SpawnPool(std::string name, Scene& scene);
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    const std::string& name() const { return _name; }
    Transform* root();

    // Adds a template under its own name and makes sure `preload` copies exist (made inactive, so
    // they wake only when first spawned). Adding a known template again only raises the preload.
    void AddTemplate(const PrefabRef& prefab, int preload = 0);
    bool HasTemplate(std::string_view name) const;

    // Null (logged) for a name the pool does not know.
    Transform* Spawn(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    Transform* Spawn(const PrefabRef& prefab, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    bool Despawn(Transform* instance);
    // False when the copy is not out; otherwise the return is scheduled (at once for a delay of 0 or less).
    bool Despawn(Transform* instance, float delay);
    void DespawnAll();
    bool IsSpawned(const Transform* instance) const;

    int CountSpawned(std::string_view templateName) const;
    int CountAvailable(std::string_view templateName) const;
    int CountAll(std::string_view templateName) const;

    // Runs the delayed returns that are due at game time `now` (the PoolManager calls this once a frame).
    void RunDueReturns(double now);

private:
    struct Copy {
        Ref<GameObject> object;
        size_t templateIndex = 0;
        bool spawned = false;
        unsigned generation = 0;  // bumped at every spawn
        Vector3 scale{1, 1, 1};   // the template's own scale
    };
    struct Template {
        PrefabRef prefab;
        std::vector<int> available;  // ids of returned copies, the most recent last
    };
    struct DelayedReturn {
        double due;
        int id;
        unsigned generation;
    };

    size_t Register(const PrefabRef& prefab);
    Transform* SpawnFrom(size_t templateIndex, const Vector3& position, const Quaternion& rotation,
                         Transform* parent);
    // The id of a new copy under `parent` (the root when null), or 0.
    int MakeCopy(size_t templateIndex, bool active, const Vector3& position, const Quaternion& rotation,
                 Transform* parent);
    int Count(size_t templateIndex, bool spawned) const;
    Copy* Find(const Transform* instance);
    const Copy* Find(const Transform* instance) const;

    std::string _name;
    Scene* _scene;
    Ref<GameObject> _root;
    std::vector<Template> _templates;
    std::unordered_map<std::string, size_t> _byName;
    std::unordered_map<const Prefab*, size_t> _byPrefab;
    std::unordered_map<int, Copy> _copies;  // by the copy's instance id
    std::vector<DelayedReturn> _delayed;
};

}  // namespace engine
