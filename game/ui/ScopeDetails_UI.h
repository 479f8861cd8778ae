#pragma once
// The shop's stats of one scope: its name and damage bonus, on a panel hidden for a locked scope.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/models/ScopeConfig.h"

class ScopeDetails_UI : public SingletonGame<ScopeDetails_UI> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtName;
    engine::Ref<engine::Text> TxtDamage;

    void Show(const ScopeConfig& config);
    void Hide();
};
