#pragma once
// Guns owned, unlocked for sale, equipped, and lent for the next level (-1 for none).
#include <vector>

struct WeaponData {
    int EquipId = 0;
    int TryGunId = 0;
    std::vector<int> Owners;
    std::vector<int> Opens;

    bool operator==(const WeaponData&) const = default;

    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("EquipId", &WeaponData::EquipId);
        visit("TryGunId", &WeaponData::TryGunId);
        visit("Owners", &WeaponData::Owners);
        visit("Opens", &WeaponData::Opens);
    }
};
