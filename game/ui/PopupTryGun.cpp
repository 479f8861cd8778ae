#include "game/ui/PopupTryGun.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/MissionModels.h"
#include "game/models/WeaponModels.h"
#include "game/ui/PopupComingSoon.h"

void PopupTryGun::Show() {
    const auto offered = WeaponModels::GetGunByMissionIndexList();
    const bool trialGun =
        std::any_of(offered.begin(), offered.end(), [](const WeaponConfig& g) { return g.IsTry; });
    if (trialGun && MissionModels::GetData().MapIndex == 2) {
        engine::Log::Info("PopupTryGun: the trial offer is not built yet; starting the level");
    } else if (GameModels::GetData().MaxLevelRescue > Constants::MaxLevelRescue) {
        PopupComingSoon::Instance()->Show();
        return;
    }
    engine::SceneManager::LoadScene(Constants::LoadingScene);
}
