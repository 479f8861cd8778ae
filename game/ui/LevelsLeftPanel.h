#pragma once
// "n levels left" before a locked game type opens, hidden once it is open; drawn on its first
// frame. Left = the Rescue level that opens it minus the Rescue progress.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"

template <class Self>
class LevelsLeftPanel : public SingletonGame<Self> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtLevel;

    void Start() override;
};
