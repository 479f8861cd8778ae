#include "game/models/HelicopterModels.h"

#include <algorithm>

#include "game/models/OwnedItems.h"
#include "game/models/SaturatingAdd.h"
#include "game/models/VeskSave.h"

namespace HelicopterModels {
namespace {
HelicopterData& Data() {
    return VeskSave::SubRecord(VeskSave::VeskConfig.HelicopterData);
}
}  // namespace

const std::vector<HelicopterConfig>& ConfigList() {
    // Id, NumberLevelUnlock.
    static const std::vector<HelicopterConfig> list = {
        {0, 0}, {1, 7}, {2, 8}, {3, 10}, {4, 15}, {5, 20}, {6, 25},
    };
    return list;
}

const HelicopterData& GetData() {
    return Data();
}

const HelicopterConfig* GetConfig(int id) {
    return OwnedItems::FindById(ConfigList(), id);
}

const HelicopterConfig* GetNextProgress() {
    const auto& list = ConfigList();
    const HelicopterData& data = Data();
    const auto next = std::find_if(list.begin(), list.end(), [&](const HelicopterConfig& row) {
        return !OwnedItems::Contains(data.Owners, row.Id) && !OwnedItems::Contains(data.Opens, row.Id);
    });
    return next != list.end() ? &*next : nullptr;
}

void Buy(int id) {
    OwnedItems::Buy(Data(), id);
    VeskSave::SaveVeskConfig();
}

bool IsBuy(int id) {
    return OwnedItems::Contains(Data().Owners, id);
}

void Open(int id) {
    Data().Opens.push_back(id);
    VeskSave::SaveVeskConfig();
}

bool IsOpen(int id) {
    return OwnedItems::Contains(Data().Opens, id);
}

void Equip(int id) {
    Data().EquipId = id;
    VeskSave::SaveVeskConfig();
}

void NextProgressIndex() {
    HelicopterData& data = Data();
    data.ProgressIndex = SaturatingAdd(data.ProgressIndex, 1);
    VeskSave::SaveVeskConfig();
}

void ResetProgressIndex() {
    Data().ProgressIndex = 1;
    VeskSave::SaveVeskConfig();
}

bool IsNotify() {
    return OwnedItems::HasUnownedOpen(Data());
}

}  // namespace HelicopterModels
