/*
 * Holds the outfit ids of the save record; Fields hands member names and pointers to a visitor
 * that walks the record.
 */
#pragma once
// Outfits owned, unlocked and equipped.
#include <vector>

struct OutFitData {
    int EquipId = 0;
    std::vector<int> Owners;
    std::vector<int> Opens;

    bool operator==(const OutFitData&) const = default;

    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("EquipId", &OutFitData::EquipId);
        visit("Owners", &OutFitData::Owners);
        visit("Opens", &OutFitData::Opens);
    }
};
