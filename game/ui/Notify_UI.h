#pragma once
// A menu button's notification dot, by Type: an open gun or helicopter not yet owned, or a game
// type that is open with waves still to win. Drawn on its first frame.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/MonoBase.h"
#include "game/models/GameData.h"

class Notify_UI : public MonoBase {
public:
    GameEnum::NotifyType Type = GameEnum::NotifyType::Gun;
    engine::Ref<engine::GameObject> Icon;

    void Start() override;

    // Whether the dot of `type` shows for this record.
    static bool IsShown(GameEnum::NotifyType type, const GameData& data);
};
