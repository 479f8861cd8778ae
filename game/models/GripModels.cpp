#include "game/models/GripModels.h"

#include "game/models/MissionModels.h"
#include "game/models/OwnedItems.h"
#include "game/models/VeskSave.h"

namespace GripModels {
namespace {
GripData& Data() {
    return VeskSave::SubRecord(VeskSave::VeskConfig.GripData);
}
}  // namespace

const std::vector<GripConfig>& ConfigsList() {
    static const std::vector<GripConfig> list = {
        // Id, Name, FireRate bonus, Money, MissionShow.
        {1, "PM-63 RAK", 20, 1000, 1},
        {2, "OC-14-4A", 40, 1500, 1},
        {3, "IMI Galil", 60, 2000, 2},
    };
    return list;
}

const GripData& GetData() {
    return Data();
}

const GripConfig* GetConfig(int id) {
    return OwnedItems::FindById(ConfigsList(), id);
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

std::vector<GripConfig> GetGripByMissionIndexList() {
    return OwnedItems::OfferedInMission(ConfigsList(), Data(), MissionModels::GetData().MissionIndex);
}

}  // namespace GripModels
