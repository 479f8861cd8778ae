#include "game/models/OutFitModels.h"

#include "game/models/OwnedItems.h"
#include "game/models/VeskSave.h"

namespace OutFitModels {
namespace {
OutFitData& Data() {
    return VeskSave::SubRecord(VeskSave::VeskConfig.OutFitData);
}
}  // namespace

const std::vector<OutFitConfig>& ConfigList() {
    static const std::vector<OutFitConfig> list;
    return list;
}

const OutFitData& GetData() {
    return Data();
}

const OutFitConfig* GetConfig(int id) {
    return OwnedItems::FindById(ConfigList(), id);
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

}  // namespace OutFitModels
