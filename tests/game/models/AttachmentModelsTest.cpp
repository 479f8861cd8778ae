/*
 * Checks the scope and grip catalogues and the ownership kept for them in the shared save record.
 * The catalogue test needs no save, while the fixture tests call Start() first because offers,
 * purchases and equipping work on the record it loads. The mission is changed by editing that
 * record directly, and the last test also searches the stored JSON for the result of its
 * purchases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/models/GripModels.h"
#include "game/models/ScopeModels.h"
#include "tests/game/models/ModelsFixture.h"

namespace {

// Reduces rows to their ids in list order, so one comparison checks content, count and order.
template <class Row>
std::vector<int> Ids(const std::vector<Row>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        ids.push_back(row.Id);
    }
    return ids;
}

}  // namespace

using AttachmentModelsTest = ModelsTest;

TEST(AttachmentCatalogues, IdsStartAtOneSoZeroIsNothing) {
    EXPECT_EQ(ScopeModels::GetConfig(0), nullptr);
    EXPECT_EQ(GripModels::GetConfig(0), nullptr);
    // Ids 9 and 4 are one past the last scope (8) and the last grip (3).
    EXPECT_EQ(ScopeModels::GetConfig(9), nullptr);
    EXPECT_EQ(GripModels::GetConfig(4), nullptr);
    EXPECT_EQ(Ids(ScopeModels::ConfigList()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Ids(GripModels::ConfigsList()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ScopeModels::GetConfig(6)->Name, "SOROVEE ");
    EXPECT_EQ(ScopeModels::GetConfig(7)->Money, 100);
    EXPECT_EQ(ScopeModels::GetConfig(8)->Money, 100);
}

TEST_F(AttachmentModelsTest, OffersAreTheUnownedAttachmentsOfTheCurrentMission) {
    Start();
    EXPECT_EQ(Ids(ScopeModels::GetScopeByMissionIndexList()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(GripModels::GetGripByMissionIndexList().empty());
    ScopeModels::Buy(1);
    // Buying scope 1 shortens the offer from {1, 2} to {2} although the mission index is still 0.
    EXPECT_EQ(Ids(ScopeModels::GetScopeByMissionIndexList()), std::vector<int>{2});

    Record().MissionData->MissionIndex = 1;
    EXPECT_EQ(Ids(ScopeModels::GetScopeByMissionIndexList()), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(GripModels::GetGripByMissionIndexList()), (std::vector<int>{1, 2}));
    GripModels::Buy(2);
    EXPECT_EQ(Ids(GripModels::GetGripByMissionIndexList()), std::vector<int>{1});
}

TEST_F(AttachmentModelsTest, BuyingAnotherScopeReplacesTheEquippedOneAndKeepsOwnership) {
    Start();
    ScopeModels::Buy(2);
    ScopeModels::Buy(4);
    EXPECT_EQ(ScopeModels::GetData().EquipId, 4);
    EXPECT_TRUE(ScopeModels::IsBuy(2));
    EXPECT_TRUE(ScopeModels::IsBuy(4));
    ScopeModels::Equip(2);
    EXPECT_EQ(ScopeModels::GetData().EquipId, 2);

    GripModels::Buy(1);
    GripModels::Buy(1);
    GripModels::Open(3);
    // The second Buy(1) appends again, so Owners can hold duplicates, while Open(3) leaves it
    // untouched.
    EXPECT_EQ(GripModels::GetData().Owners, (std::vector<int>{1, 1}));
    EXPECT_TRUE(GripModels::IsOpen(3));
    EXPECT_FALSE(GripModels::IsBuy(3));
    EXPECT_NE(Stored().find(R"("GripData":{"EquipId":1,"Owners":[1,1],"Opens":[3]})"), std::string::npos);
}
