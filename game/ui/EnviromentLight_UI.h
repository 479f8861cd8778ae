#pragma once
// Switches on the extra light of the Matrix look when the scene opens for a Matrix level.
#include "engine/core/GameObject.h"
#include "game/foundation/MonoBase.h"

class EnviromentLight_UI : public MonoBase {
public:
    engine::Ref<engine::GameObject> LightMatrix;  // inactive in the scene

    void Start() override;
};
