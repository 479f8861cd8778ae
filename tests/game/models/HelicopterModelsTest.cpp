/*
 * Checks how helicopters are unlocked, offered and bought, and that outfits record ownership
 * without a catalogue. The tests start from the first-run record, where helicopter 0 is owned and
 * progress is 0, and then edit the record or call Open and Buy. Opening marks a helicopter as
 * already offered, which moves the next progress target on and raises the badge, and buying it
 * clears the badge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/models/HelicopterModels.h"
#include "game/models/OutFitModels.h"
#include "tests/game/models/ModelsFixture.h"

using HelicopterModelsTest = ModelsTest;

TEST_F(HelicopterModelsTest, NextProgressIsTheFirstHelicopterNeitherOwnedNorOpened) {
    struct Case {
        std::vector<int> Owned;
        std::vector<int> Opened;
        int Next;  // -1 for none
        int Steps;
    };
    // In the fourth case 0 to 4 are each owned or opened, so 5 is next with 20 steps, and owning 6
    // makes no difference. In the fifth all seven are covered and there is no next one.
    const Case cases[] = {
        {{0}, {}, 1, 7},
        {{0, 1}, {2}, 3, 10},
        {{0}, {1, 2, 3}, 4, 15},
        {{0, 2, 4, 6}, {1, 3}, 5, 20},
        {{0, 1, 2, 3}, {4, 5, 6}, -1, 0},
        {{}, {}, 0, 0},
    };
    Start();
    for (const Case& c : cases) {
        // Both lists are replaced whole, so no case inherits ownership from the one before.
        Record().HelicopterData->Owners = c.Owned;
        Record().HelicopterData->Opens = c.Opened;
        const HelicopterConfig* next = HelicopterModels::GetNextProgress();
        if (c.Next < 0) {
            EXPECT_EQ(next, nullptr);
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->Id, c.Next);
            EXPECT_EQ(next->NumberLevelUnlock, c.Steps);
        }
    }
}

TEST_F(HelicopterModelsTest, ProgressCountsUpAndResetsToOne) {
    Start();
    HelicopterModels::NextProgressIndex();
    HelicopterModels::NextProgressIndex();
    EXPECT_EQ(HelicopterModels::GetData().ProgressIndex, 2);
    HelicopterModels::ResetProgressIndex();
    EXPECT_EQ(HelicopterModels::GetData().ProgressIndex, 1);
    // Resetting gives 1 from 2 and also from 0, so the value is assigned and not counted down.
    Record().HelicopterData->ProgressIndex = 0;
    HelicopterModels::ResetProgressIndex();
    EXPECT_EQ(HelicopterModels::GetData().ProgressIndex, 1);
    EXPECT_NE(Stored().find(R"("ProgressIndex":1)"), std::string::npos);
}

TEST_F(HelicopterModelsTest, DeclinedOfferRaisesTheBadgeUntilBought) {
    Start();
    EXPECT_FALSE(HelicopterModels::IsNotify());
    HelicopterModels::Open(1);
    EXPECT_TRUE(HelicopterModels::IsNotify());
    // Helicopter 1 is still unowned here, but being opened is enough for the progress to pass over
    // it.
    EXPECT_EQ(HelicopterModels::GetNextProgress()->Id, 2);
    HelicopterModels::Buy(1);
    EXPECT_FALSE(HelicopterModels::IsNotify());
    EXPECT_EQ(HelicopterModels::GetData().EquipId, 1);
    EXPECT_EQ(HelicopterModels::GetData().Owners, (std::vector<int>{0, 1}));
}

TEST_F(HelicopterModelsTest, OutfitsHaveNoRowsButOwnershipStillRecords) {
    Start();
    EXPECT_TRUE(OutFitModels::ConfigList().empty());
    EXPECT_EQ(OutFitModels::GetConfig(0), nullptr);
    // The purchase is recorded and equipped although no outfit row exists for id 2.
    OutFitModels::Buy(2);
    OutFitModels::Open(3);
    EXPECT_TRUE(OutFitModels::IsBuy(2));
    EXPECT_TRUE(OutFitModels::IsOpen(3));
    EXPECT_EQ(OutFitModels::GetData().EquipId, 2);
    EXPECT_NE(Stored().find(R"("OutFitData":{"EquipId":2,"Owners":[2],"Opens":[3]})"), std::string::npos);
}
