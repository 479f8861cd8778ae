#pragma once
// Loads an object template from the resource folder and places a copy named after the template.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PrefapUtils {
public:
    // A copy of the template at `path`, at the template's own placement, named after the last piece
    // of the path, active or not, under `parent` keeping its world placement. Null (and nothing
    // done) when there is no such template.
    static engine::GameObject* LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent);
    // The same, then the local scale set to `scale` on all axes and the world position to `position`.
    static engine::GameObject* LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent,
                                          float scale, const engine::Vector3& position);
    // The component of type T on the new copy, or null.
    template <class T>
    static T* LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent) {
        engine::GameObject* g = LoadPrefab(path, setActive, parent);
        return g ? g->GetComponent<T>() : nullptr;
    }

    // The name a copy of `path` gets: the last non-empty piece between '/'.
    static std::string_view CopyName(std::string_view path);
};
