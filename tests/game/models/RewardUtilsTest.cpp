/*
 * Checks the map, boss and matrix bonuses, including their limits. The map bonus depends on its
 * argument alone, while the other two also read the loaded save record and so need Start() first.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/models/RewardUtils.h"
#include "tests/game/models/ModelsFixture.h"

TEST(RewardUtils, MapBonusTable) {
    // Maps run from 1 to 10, so 0 and 11 lie just outside and earn nothing.
    const int expected[] = {0, 20, 25, 60, 50, 35, 40, 80, 60, 50, 100, 0};  // indexes 0 to 11
    for (int index = 0; index <= 11; ++index) {
        EXPECT_EQ(RewardUtils::GetBonus(index), expected[index]) << "map " << index;
    }
    EXPECT_EQ(RewardUtils::GetBonus(-1), 0);
    EXPECT_EQ(RewardUtils::GetBonus(INT_MIN), 0);
}

using RewardUtilsTest = ModelsTest;

TEST_F(RewardUtilsTest, BossBonusAddsSixtyPerMissionAndSixty) {
    Start();
    EXPECT_EQ(RewardUtils::GetBonusBoss(11), 60);
    EXPECT_EQ(RewardUtils::GetBonusBoss(10), 160);
    Record().MissionData->MissionIndex = 2;
    // Map 10 gives 100, mission 2 adds 2 * 60 and the fixed part adds 60, which makes 280.
    EXPECT_EQ(RewardUtils::GetBonusBoss(10), 280);
    Record().MissionData->MissionIndex = INT_MAX;
    EXPECT_EQ(RewardUtils::GetBonusBoss(10), INT_MAX) << "a corrupt record does not wrap the reward";
}

TEST_F(RewardUtilsTest, MatrixBonusIsSixtyPerStoredMatrixLevel) {
    Start();
    EXPECT_EQ(RewardUtils::GetBonusMatrix(), 60);
    Record().GameData->MaxLevelMatrix = 4;
    EXPECT_EQ(RewardUtils::GetBonusMatrix(), 240);
    // A tenth of INT_MAX times 60 is about six times INT_MAX, so the result saturates.
    Record().GameData->MaxLevelMatrix = INT_MAX / 10;
    EXPECT_EQ(RewardUtils::GetBonusMatrix(), INT_MAX);
}
