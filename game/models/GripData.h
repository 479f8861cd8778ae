#pragma once
// Grips owned, unlocked and equipped (EquipId 0 is none: catalogue ids start at 1).
#include <vector>

struct GripData {
    int EquipId = 0;
    std::vector<int> Owners;
    std::vector<int> Opens;

    bool operator==(const GripData&) const = default;

    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("EquipId", &GripData::EquipId);
        visit("Owners", &GripData::Owners);
        visit("Opens", &GripData::Opens);
    }
};
