/*
 * Checks how the position on the mission map advances and which mission row it selects. The
 * position is a map from 1 to 10 plus a mission index from 0, moved either through a Rescue level
 * advance or directly by NextMapIndex.
 */
#include <gtest/gtest.h>

#include "game/foundation/GameEnum.h"
#include "game/models/GameModels.h"
#include "game/models/MissionModels.h"
#include "tests/game/models/ModelsFixture.h"

using MissionModelsTest = ModelsTest;

TEST_F(MissionModelsTest, MapPositionFollowsTheRescueLevelThroughAllFiftyLevels) {
    Start();
    for (int level = 1; level <= 50; ++level) {
        // The expected position is computed from level, so a counter out of step must end the
        // test. Level 10 is mission 0, map 10, and level 11 is mission 1, map 1.
        ASSERT_EQ(GameModels::GetData().MaxLevelRescue, level);
        EXPECT_EQ(MissionModels::GetData().MissionIndex, (level - 1) / 10) << "level " << level;
        EXPECT_EQ(MissionModels::GetData().MapIndex, (level - 1) % 10 + 1) << "level " << level;
        GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    }
    // The fiftieth advance leads to level 51, which is mission 5, map 1.
    EXPECT_EQ(Record().MissionData, (MissionData{1, 5}));
    EXPECT_EQ(MissionModels::GetCurrentConfig(), nullptr) << "no mission row after the last level";
}

TEST_F(MissionModelsTest, NextMapIndexWrapsFromMapTenAndSaves) {
    Start();
    Record().MissionData = MissionData{10, 2};
    const int writes = Writes();
    MissionModels::NextMapIndex();
    EXPECT_EQ(Record().MissionData, (MissionData{1, 3}));
    EXPECT_EQ(Writes(), writes + 1);
}

TEST_F(MissionModelsTest, CurrentConfigIsTheRowAtTheMissionIndex) {
    Start();
    const MissionConfig* first = MissionModels::GetCurrentConfig();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Description, "Boss Mission : Kill Mike 'Ammo' Petti");

    // Index 4 is the fifth and last row.
    Record().MissionData->MissionIndex = 4;
    const MissionConfig* last = MissionModels::GetCurrentConfig();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Description, "Boss Mission : Kill George 'Oddfather' Allee");
    EXPECT_EQ(last->Prizes, (std::array<int, 2>{350, 125})) << "the last spread is 125";
    EXPECT_EQ(last->BossPrizes, (std::array<int, 2>{700, 350}));

    Record().MissionData->MissionIndex = -1;
    EXPECT_EQ(MissionModels::GetCurrentConfig(), nullptr);
}
