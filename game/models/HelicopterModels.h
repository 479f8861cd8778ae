#pragma once
// The seven helicopters and the player's helicopters (HelicopterData). Helicopters are not bought with
// coins: a progress bar fills over won levels and the next one is offered. Changes are saved at once.
#include <vector>

#include "game/models/HelicopterConfig.h"
#include "game/models/HelicopterData.h"

namespace HelicopterModels {

const std::vector<HelicopterConfig>& ConfigList();
const HelicopterData& GetData();
const HelicopterConfig* GetConfig(int id);

// The first row neither owned nor opened; nothing when every helicopter is one or the other.
const HelicopterConfig* GetNextProgress();

void Buy(int id);
bool IsBuy(int id);
void Open(int id);
bool IsOpen(int id);
void Equip(int id);

void NextProgressIndex();
// Back to 1, not 0: the step that shows the offer counts towards the following helicopter.
void ResetProgressIndex();

bool IsNotify();

}  // namespace HelicopterModels
