#pragma once
// One gun model of the shop's showcase with its attachment models: ScopeList by scope id (entry 0,
// the iron sight, is never shown) and GripList by grip id minus 1.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/MonoBase.h"
#include "game/models/WeaponConfig.h"

class TP_Gun : public MonoBase {
public:
    int Id = 0;
    std::vector<engine::Ref<engine::GameObject>> ScopeList;
    std::vector<engine::Ref<engine::GameObject>> GripList;

    // Shows the model with the equipped scope and grip, each only where the gun's row takes one.
    void Show(const WeaponConfig& config);
};
