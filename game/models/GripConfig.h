#pragma once
// One grip of the catalogue: a fire-rate bonus in rounds per minute.
#include <string>

struct GripConfig {
    int Id = 0;
    std::string Name;
    int FireRate = 0;
    int Money = 0;
    int MissionShow = 0;
};
