#pragma once
// The sixteen guns and the player's guns (WeaponData). Changes are saved at once; Buy takes no coins
// (the shop checks and takes the price first).
#include <vector>

#include "game/models/WeaponConfig.h"
#include "game/models/WeaponData.h"

namespace WeaponModels {

const std::vector<WeaponConfig>& ConfigList();
const WeaponData& GetData();
const WeaponConfig* GetConfig(int id);

void Buy(int id);
bool IsBuy(int id);
void Open(int id);
bool IsOpen(int id);
void Equip(int id);
// -1 clears the lent gun.
void SetTryGun(int id);

// Unowned guns offered in the current mission, in catalogue order.
std::vector<WeaponConfig> GetGunByMissionIndexList();
bool IsNotify();

// Starting damage and fire rate of the gun in play (the lent gun if any, else the equipped one) plus
// the equipped scope's and grip's bonus; 0 when that gun is not in the catalogue.
int GetDamage();
int GetFireRate();

}  // namespace WeaponModels
