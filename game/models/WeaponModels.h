#pragma once
// The sixteen guns and the player's guns (WeaponData), with the starting damage and fire rate of the
// gun in play.
#include <vector>

#include "game/models/ItemModels.h"
#include "game/models/WeaponConfig.h"
#include "game/models/WeaponData.h"

class WeaponModels : public ItemModels<WeaponModels, WeaponData, WeaponConfig, &VeskConfig::WeaponData> {
public:
    static const std::vector<WeaponConfig>& ConfigList();

    // Lends a gun for the next level; -1 clears it.
    static void SetTryGun(int id);

    // Unowned guns offered in the current mission, in catalogue order.
    static std::vector<WeaponConfig> GetGunByMissionIndexList() { return OfferedInCurrentMission(); }
    static bool IsNotify() { return HasUnownedOpen(); }

    // Damage and fire rate of the gun in play (the lent gun if any, else the equipped one) plus the
    // equipped scope's and grip's bonus; 0 when that gun is not in the catalogue.
    static int GetDamage();
    static int GetFireRate();

private:
    friend ItemModels;
    static const std::vector<WeaponConfig>& Rows() { return ConfigList(); }
    static const WeaponConfig* GunInPlay();
};
