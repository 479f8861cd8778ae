#pragma once
// A panel shown exactly while the Matrix look is in force (the menu's Matrix map opens it).
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/flow/EnviromentManager.h"
#include "game/foundation/SingletonGame.h"

class PanelMatrix_UI : public SingletonGame<PanelMatrix_UI> {
public:
    engine::Ref<engine::GameObject> Panel;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<EnviromentManager> _manager;
    engine::Event<GameEnum::EnviromentType>::Id _subscription = 0;
};
