/*
 * Switches the listed cubes' colliders as a group and remembers the last setting.
 */
#include "game/showcase/CollidersParent.h"

#include "engine/physics/Collider.h"

void CollidersParent::Start() {
    instance = this;
}

void CollidersParent::EnableAllColliders() {
    SetColliders(true);
}

void CollidersParent::DisableAllColliders() {
    SetColliders(false);
}

void CollidersParent::SetColliders(bool on) {
    // Records the request itself, even if the list is empty; objects that are gone or have no
    // collider are skipped.
    _on = on;
    for (const auto& ref : childColliders)
        if (engine::GameObject* g = ref.Get())
            if (auto* collider = g->GetComponent<engine::Collider>())
                collider->SetEnabled(on);
}
