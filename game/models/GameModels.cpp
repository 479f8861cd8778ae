/*
 * Reads and changes the game record held inside the saved configuration. Data fetches that record
 * for each call, and each setter changes it first and then saves the whole configuration, so the
 * save includes the new value.
 */
#include "game/models/GameModels.h"

#include <algorithm>

#include "game/models/MissionModels.h"
#include "game/models/SaturatingAdd.h"
#include "game/models/VeskSave.h"

namespace GameModels {
namespace {

GameData& Data() {
    return VeskSave::SubRecord(VeskSave::VeskConfig.GameData);
}

// The reference points into the record itself. A balance of 30 with an amount of -50 comes to -20
// and is stored as 0.
void AddCurrency(int& currency, int amount) {
    currency = std::max(0, SaturatingAdd(currency, amount));
    VeskSave::SaveVeskConfig();
}

}  // namespace

const GameData& GetData() {
    return Data();
}

void SetMoney(int money) {
    AddCurrency(Data().Money, money);
}
void SetEnergy(int energy) {
    AddCurrency(Data().Energy, energy);
}
void SetMatrixPhone(int drug) {
    AddCurrency(Data().MatrixPhone, drug);
}

void SetMaxLevel(GameEnum::GameType type) {
    GameData& data = Data();
    switch (type) {
        case GameEnum::GameType::Giant:
            data.MaxLevelGiant = SaturatingAdd(data.MaxLevelGiant, 1);
            break;
        case GameEnum::GameType::Matrix:
            data.MaxLevelMatrix = SaturatingAdd(data.MaxLevelMatrix, 1);
            break;
        case GameEnum::GameType::Rescue:
            data.MaxLevelRescue = SaturatingAdd(data.MaxLevelRescue, 1);
            // The map moves on before the save below, and only for Rescue.
            MissionModels::NextMapIndex();
            break;
        default:
            return;
    }
    VeskSave::SaveVeskConfig();
}

// Stores the latest amount even when it is lower than the previous one.
void SetBestPrize(int prize) {
    Data().BestPrize = prize;
    VeskSave::SaveVeskConfig();
}

void SetBestPrizeBoss(int prize) {
    Data().BestPrizeBoss = prize;
    VeskSave::SaveVeskConfig();
}

// An exact match is enough: 100 covers a price of 100.
bool IsEnoughMoney(int money) {
    return Data().Money >= money;
}

}  // namespace GameModels
