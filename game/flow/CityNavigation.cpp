/*
 * Builds the scene's navigation mesh when the city awakes and reports through Built whether that
 * worked. Demolish later removes one building and marks the area it covered, so that the mesh is
 * updated there.
 */
#include "game/flow/CityNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"

engine::NavMeshBuildSettings CityNavigation::Settings() {
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.5f;
    settings.agentHeight = 2.0f;
    settings.cellSize = 0.5f;
    settings.cellHeight = 0.2f;
    settings.partition = engine::NavMeshPartition::Monotone;
    return settings;
}

void CityNavigation::Awake() {
    MonoBase::Awake();
    // The navigation world logs where the mesh came from and how long it took.
    _built = engine::NavMesh::Build(*gameObject()->scene(), Settings());
    if (!_built)
        engine::Log::Error("city '{}': no walkable ground for the navigation mesh", gameObject()->name());
}

void CityNavigation::Demolish(engine::GameObject& building) {
    // Starts at the building's own position, so one without active colliders still marks the place
    // where it stood.
    engine::Bounds region{building.transform()->position(), {}};
    for (engine::Collider* collider : building.GetComponentsInChildren<engine::Collider>()) {
        if (!collider->isActiveAndEnabled())
            continue;
        const engine::Bounds b = collider->bounds();
        region.Encapsulate(b.Min());
        region.Encapsulate(b.Max());
    }
    // Has to follow the loop: once the building is inactive its colliders would all be skipped and
    // the region would not grow to cover them.
    building.SetActive(false);
    engine::Destroy(&building);
    engine::NavMesh::MarkChanged(region);
}
