#pragma once
// Helicopters owned, offered-and-declined (Opens), equipped, and the steps towards the next one.
#include <vector>

struct HelicopterData {
    int EquipId = 0;
    int ProgressIndex = 0;
    std::vector<int> Owners;
    std::vector<int> Opens;

    bool operator==(const HelicopterData&) const = default;

    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("EquipId", &HelicopterData::EquipId);
        visit("ProgressIndex", &HelicopterData::ProgressIndex);
        visit("Owners", &HelicopterData::Owners);
        visit("Opens", &HelicopterData::Opens);
    }
};
