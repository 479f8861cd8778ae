#pragma once
// Position in the Rescue mission chain: map 1 to 10 of mission MissionIndex (0 in a new record).

struct MissionData {
    int MapIndex = 0;
    int MissionIndex = 0;

    bool operator==(const MissionData&) const = default;

    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("MapIndex", &MissionData::MapIndex);
        visit("MissionIndex", &MissionData::MissionIndex);
    }
};
