/*
 * Turns a resource path into a named, optionally parented copy; the placing overload builds on the
 * plain one and adds scale and position.
 */
#include "game/foundation/PrefapUtils.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

std::string_view PrefapUtils::CopyName(std::string_view path) {
    std::string_view last;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        size_t end = slash == std::string_view::npos ? path.size() : slash;
        // Empty pieces never replace the last good one: "Fx/Gun/" gives "Fx", then "Gun", then an
        // empty piece that is skipped, so "Gun" is returned. The result points into path and is
        // valid only as long as that text.
        if (end > start) last = path.substr(start, end - start);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return last;
}

engine::GameObject* PrefapUtils::LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent) {
    engine::PrefabRef prefab = engine::Resources::Load(path);
    if (!prefab) return nullptr;
    engine::GameObject* copy = nullptr;
    {
        // Hold activation until the copy has its name, state and parent, as one placement.
        engine::World::ActivationBatch batch;
        copy = engine::Instantiate(*prefab);
        copy->SetName(std::string(CopyName(path)));
        copy->SetActive(setActive);
        if (parent) copy->transform()->SetParent(parent, true);
    }
    return copy;
}

engine::GameObject* PrefapUtils::LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent,
                                            float scale, const engine::Vector3& position) {
    engine::GameObject* copy = LoadPrefab(path, setActive, parent);
    if (!copy) return nullptr;
    copy->transform()->SetLocalScale({scale, scale, scale});
    // Set in world space after parenting, so the parent's placement does not offset it. Both
    // settings come after the inner call has closed its activation batch.
    copy->transform()->SetPosition(position);
    return copy;
}
