#pragma once
// The game scene's top bar: coins, energy and the level of the current game type, drawn on its
// first frame.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/SingletonGame.h"
#include "game/models/GameData.h"

class Hud : public SingletonGame<Hud> {
public:
    engine::Ref<engine::Text> TxtMoney;
    engine::Ref<engine::Text> TxtEnergy;
    engine::Ref<engine::Text> TxtLevel;

    void Start() override;

    // "LEVEL " and the stored next level of the game type.
    static std::string LevelText(GameEnum::GameType type, const GameData& data);
};
