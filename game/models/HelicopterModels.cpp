/*
 * Supplies the helicopter rows, picks the next one to offer from what the player owns or has
 * opened, and saves each move of the progress count.
 */
#include "game/models/HelicopterModels.h"

#include <algorithm>

#include "game/models/SaturatingAdd.h"

const std::vector<HelicopterConfig>& HelicopterModels::ConfigList() {
    // Id, NumberLevelUnlock.
    static const std::vector<HelicopterConfig> list = {
        {0, 0}, {1, 7}, {2, 8}, {3, 10}, {4, 15}, {5, 20}, {6, 25},
    };
    return list;
}

const HelicopterConfig* HelicopterModels::GetNextProgress() {
    const auto& list = ConfigList();
    // With Owners {0} and Opens {1} the result is row 2, which needs 8 steps. The pointer leads
    // into the static list, so it stays valid.
    const auto next = std::find_if(list.begin(), list.end(), [](const HelicopterConfig& row) {
        return !IsBuy(row.Id) && !IsOpen(row.Id);
    });
    return next != list.end() ? &*next : nullptr;
}

void HelicopterModels::NextProgressIndex() {
    HelicopterData& data = MutableData();
    data.ProgressIndex = SaturatingAdd(data.ProgressIndex, 1);
    VeskSave::SaveVeskConfig();
}

void HelicopterModels::ResetProgressIndex() {
    MutableData().ProgressIndex = 1;
    VeskSave::SaveVeskConfig();
}
