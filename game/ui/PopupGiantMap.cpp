/*
 * Starts a Giant level if the Rescue progress has reached RequireGiantLevel, a Giant level remains
 * and there is energy. Only the lack of energy is explained to the player. Energy is tested here,
 * not spent.
 */
#include "game/ui/PopupGiantMap.h"

#include "engine/core/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/ui/TooltipUI.h"

void PopupGiantMap::OnClickPlay() {
    const GameData& data = GameModels::GetData();
    if (data.MaxLevelRescue < Constants::RequireGiantLevel || data.MaxLevelGiant > Constants::MaxLevelGiant)
        return;
    if (data.Energy <= 0) {
        if (TooltipUI* tooltip = TooltipUI::Existing())
            tooltip->Show("Not enough energy.");
        return;
    }
    GameManager::GameType = GameEnum::GameType::Giant;
    engine::SceneManager::LoadScene(Constants::LoadingScene);
}
