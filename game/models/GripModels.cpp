#include "game/models/GripModels.h"

const std::vector<GripConfig>& GripModels::ConfigsList() {
    // Id, Name, FireRate bonus, Money, MissionShow.
    static const std::vector<GripConfig> list = {
        {1, "PM-63 RAK", 20, 1000, 1},
        {2, "OC-14-4A", 40, 1500, 1},
        {3, "IMI Galil", 60, 2000, 2},
    };
    return list;
}
