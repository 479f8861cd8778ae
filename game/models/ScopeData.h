#pragma once
// Scopes owned, unlocked and equipped (EquipId 0 is none: catalogue ids start at 1).
#include <vector>

struct ScopeData {
    int EquipId = 0;
    std::vector<int> Owners;
    std::vector<int> Opens;

    bool operator==(const ScopeData&) const = default;

    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("EquipId", &ScopeData::EquipId);
        visit("Owners", &ScopeData::Owners);
        visit("Opens", &ScopeData::Opens);
    }
};
