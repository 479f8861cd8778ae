#include "game/models/ScopeModels.h"

#include "game/models/MissionModels.h"
#include "game/models/OwnedItems.h"
#include "game/models/VeskSave.h"

namespace ScopeModels {
namespace {
ScopeData& Data() {
    return VeskSave::SubRecord(VeskSave::VeskConfig.ScopeData);
}
}  // namespace

const std::vector<ScopeConfig>& ConfigList() {
    static const std::vector<ScopeConfig> list = {
        // Id, Name, Damage bonus, Money, MissionShow.
        {1, "AT3", 20, 500, 0},       {2, "Bushnell", 20, 600, 0}, {3, "TRUGLO", 50, 700, 1},
        {4, "Monstrum", 50, 800, 1},  {5, "Pinty", 80, 900, 2},    {6, "SOROVEE ", 80, 1000, 2},
        {7, "Gamo BSA", 100, 100, 3}, {8, "SVBONY", 100, 100, 3},
    };
    return list;
}

const ScopeData& GetData() {
    return Data();
}

const ScopeConfig* GetConfig(int id) {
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

std::vector<ScopeConfig> GetScopeByMissionIndexList() {
    return OwnedItems::OfferedInMission(ConfigList(), Data(), MissionModels::GetData().MissionIndex);
}

}  // namespace ScopeModels
