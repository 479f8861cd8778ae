#pragma once
// Holds the showcase's selection cubes and switches their colliders on or off together. The live one
// registers itself as `instance` on its first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CollidersParent : public engine::Behaviour {
public:
    static inline engine::Ref<CollidersParent> instance;
    std::vector<engine::Ref<engine::GameObject>> childColliders;

    bool CollidersOn() const { return _on; }

    void Start() override;
    void EnableAllColliders();
    void DisableAllColliders();

private:
    void SetColliders(bool on);

    bool _on = true;
};
