/*
 * Turns the player's stored place into a mission row and moves it on after a map. The functions
 * share one sub-record of the static VeskSave::VeskConfig, fetched through Data.
 */
#include "game/models/MissionModels.h"

#include "game/models/SaturatingAdd.h"
#include "game/models/VeskSave.h"

namespace MissionModels {
namespace {
MissionData& Data() {
    return VeskSave::SubRecord(VeskSave::VeskConfig.MissionData);
}
}  // namespace

const std::vector<MissionConfig>& MissionList() {
    static const std::vector<MissionConfig> list = {
        {"Boss Mission : Kill Mike 'Ammo' Petti", {150, 75}, {300, 150}},
        {"Boss Mission : Kill Mateo 'Merciless' D'Arezzo", {200, 100}, {400, 200}},
        {"Boss Mission : Kill Marcelo 'Nine Lives' Centore", {250, 125}, {500, 250}},
        {"Boss Mission : Kill Daciano 'Pegleg' Signorello", {300, 150}, {600, 300}},
        {"Boss Mission : Kill George 'Oddfather' Allee", {350, 125}, {700, 350}},
    };
    return list;
}

const MissionData& GetData() {
    return Data();
}

const MissionConfig* GetCurrentConfig() {
    const int index = Data().MissionIndex;
    const auto& list = MissionList();
    // The sign is tested before the cast, as -1 would become a huge size. Index 5 is past the five
    // rows and gives nullptr.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

void NextMapIndex() {
    MissionData& data = Data();
    data.MapIndex = SaturatingAdd(data.MapIndex, 1);
    // Map 10 of mission 2 becomes 11 here, then map 1 of mission 3; map 9 just becomes 10.
    if (data.MapIndex > MapsPerMission) {
        data.MapIndex = 1;
        data.MissionIndex = SaturatingAdd(data.MissionIndex, 1);
    }
    VeskSave::SaveVeskConfig();
}

}  // namespace MissionModels
