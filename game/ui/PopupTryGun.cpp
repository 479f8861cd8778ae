#include "game/ui/PopupTryGun.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/MissionModels.h"
#include "game/models/WeaponModels.h"
#include "game/ui/PopupComingSoon.h"

void PopupTryGun::Show() {
    const GameData& data = GameModels::GetData();
    const auto offered = WeaponModels::GetGunByMissionIndexList();
    const bool trialGun =
        std::any_of(offered.begin(), offered.end(), [](const WeaponConfig& g) { return g.IsTry; });
    const bool trialDue = trialGun && MissionModels::GetData().MapIndex == 2;
    // Past the last level, or at one this build does not have yet.
    if (!GameManager::LevelShipped(GameEnum::GameType::Rescue, data)) {
        if (data.MaxLevelRescue <= Constants::MaxLevelRescue)
            engine::Log::Info("PopupTryGun: level {} is not in this build yet", data.MaxLevelRescue);
        PopupComingSoon::Instance()->Show();
        return;
    }
    if (trialDue)
        engine::Log::Info("PopupTryGun: the trial offer is not built yet; starting the level");
    engine::SceneManager::LoadScene(Constants::LoadingScene);
}
