/*
 * A plain record of counters that start at 0, with a way to walk its members by name.
 */
#pragma once
// Currencies, the next level of each game type and the last prize-box amounts.

struct GameData {
    int MaxLevelRescue = 0;
    int MaxLevelGiant = 0;
    int MaxLevelMatrix = 0;
    int Money = 0;
    int Energy = 0;
    int MatrixPhone = 0;
    int BestPrize = 0;
    int BestPrizeBoss = 0;

    // Compares every member by itself, including any added later.
    bool operator==(const GameData&) const = default;

    // Hands the visitor each name with a pointer to member, which works on any GameData instance.
    // A new member is visited only once it has a line here.
    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("MaxLevelRescue", &GameData::MaxLevelRescue);
        visit("MaxLevelGiant", &GameData::MaxLevelGiant);
        visit("MaxLevelMatrix", &GameData::MaxLevelMatrix);
        visit("Money", &GameData::Money);
        visit("Energy", &GameData::Energy);
        visit("MatrixPhone", &GameData::MatrixPhone);
        visit("BestPrize", &GameData::BestPrize);
        visit("BestPrizeBoss", &GameData::BestPrizeBoss);
    }
};
