#pragma once
// Currencies and level progress over the GameData sub-record. Every change is saved at once.
#include "game/foundation/GameEnum.h"
#include "game/models/GameData.h"

namespace GameModels {

const GameData& GetData();

// Add a signed amount (despite the names); the result never goes below 0 or past the 32-bit limit.
void SetMoney(int money);
void SetEnergy(int energy);
void SetMatrixPhone(int drug);

// Advances the next level of the type by one; Rescue also moves the mission map on by one map.
// A value outside the three game types changes nothing.
void SetMaxLevel(GameEnum::GameType type);

void SetBestPrize(int prize);
void SetBestPrizeBoss(int prize);

bool IsEnoughMoney(int money);

}  // namespace GameModels
