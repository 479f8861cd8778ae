/*
 * Fills the three labels once from the stored record. The level number depends on the game type
 * held in GameManager, so that must be set before Start runs; later changes to the record are not
 * followed here.
 */
#include "game/ui/Hud.h"

#include "game/models/GameModels.h"
#include "game/ui/GameManager.h"

using GameEnum::GameType;

std::string Hud::LevelText(GameType type, const GameData& data) {
    switch (type) {
        case GameType::Rescue:
            return "LEVEL " + std::to_string(data.MaxLevelRescue);
        case GameType::Giant:
            return "LEVEL " + std::to_string(data.MaxLevelGiant);
        case GameType::Matrix:
            return "LEVEL " + std::to_string(data.MaxLevelMatrix);
    }
    // Reached only by a value outside the listed types; the label then has no number.
    return "LEVEL ";
}

void Hud::Start() {
    const GameData& data = GameModels::GetData();
    if (TxtMoney)
        TxtMoney->SetText(std::to_string(data.Money));
    if (TxtEnergy)
        TxtEnergy->SetText(std::to_string(data.Energy));
    if (TxtLevel)
        TxtLevel->SetText(LevelText(GameManager::GameType, data));
}
