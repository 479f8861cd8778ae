#pragma once
// One scope of the catalogue: a damage bonus for every shot.
#include <string>

struct ScopeConfig {
    int Id = 0;
    std::string Name;
    int Damage = 0;
    int Money = 0;
    int MissionShow = 0;
};
