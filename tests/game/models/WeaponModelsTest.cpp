/*
 * Checks the gun catalogue and the model functions that read and change the saved weapon record.
 * The catalogue tests need no fixture because they read fixed rows. The others call Start() first,
 * then change the record through Buy, Equip, Open and SetTryGun, or write its fields directly, and
 * read back damage, fire rate, offers and the notify flag. Scope and grip models take part because
 * the equipped attachments feed the gun's totals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/models/GripModels.h"
#include "game/models/ScopeModels.h"
#include "game/models/WeaponModels.h"
#include "tests/game/models/ModelsFixture.h"

using GameEnum::WeaponType;

namespace {

// Reduces the rows to their ids in the same order, so a failed comparison prints plain numbers and
// a change of order also fails.
std::vector<int> Ids(const std::vector<WeaponConfig>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        ids.push_back(row.Id);
    }
    return ids;
}

}  // namespace

using WeaponModelsTest = ModelsTest;

TEST(WeaponCatalogue, IdsArePositionsAndOnlyTheSnipersAreNeverOffered) {
    const auto& list = WeaponModels::ConfigList();
    ASSERT_EQ(list.size(), 16u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Id, static_cast<int>(i));
        EXPECT_EQ(list[i].BulletCount, list[i].Type == WeaponType::ShotGun ? 6 : 1) << list[i].Name;
        const bool sniper = list[i].Type == WeaponType::Sniper;
        // Compares both ways: places 14 and 15 must be snipers, and no earlier place may hold one.
        EXPECT_EQ(sniper, i >= 14) << list[i].Name;
        if (sniper) {
            // A mission of -1 keeps a sniper out of the offers of missions 0 and up. The offer
            // test below covers a current mission of -1 as well.
            EXPECT_EQ(list[i].MissionShow, -1);
            EXPECT_EQ(list[i].Money, 0);
        }
    }
    EXPECT_EQ(list[9].Name, "Desert Eagle");
    EXPECT_FLOAT_EQ(list[4].TimeScaleWarning, 0.6f);
    EXPECT_FALSE(list[4].HasGrip);
}

TEST(WeaponCatalogue, GetConfigFindsOnlyCatalogueIds) {
    EXPECT_EQ(WeaponModels::GetConfig(16), nullptr);
    EXPECT_EQ(WeaponModels::GetConfig(-1), nullptr);
    ASSERT_NE(WeaponModels::GetConfig(15), nullptr);
    EXPECT_EQ(WeaponModels::GetConfig(15)->Name, "Kar98k");
}

TEST_F(WeaponModelsTest, StartingDamageAndFireRateAddTheEquippedAttachments) {
    Start();
    WeaponModels::Buy(5);
    ScopeModels::Buy(3);
    GripModels::Buy(2);
    // Scope 3 is worth 50 damage: the next two tests read 200 for gun 1 with it and 150 without.
    // Gun 5 therefore brings 300 of this 350.
    EXPECT_EQ(WeaponModels::GetDamage(), 350);
    EXPECT_EQ(WeaponModels::GetFireRate(), 790);
}

TEST_F(WeaponModelsTest, TheLentGunReplacesTheEquippedOne) {
    Start();  // gun 1 equipped
    ScopeModels::Equip(3);
    WeaponModels::SetTryGun(8);
    // The lent gun takes the place of gun 1 but the equipped scope still counts, so 650 is 600 for
    // gun 8 plus 50 for scope 3.
    EXPECT_EQ(WeaponModels::GetDamage(), 650);
    EXPECT_EQ(WeaponModels::GetFireRate(), 800) << "no grip equipped";
    // An id of -1 ends the loan, and the totals return to gun 1 with its scope.
    WeaponModels::SetTryGun(-1);
    EXPECT_EQ(WeaponModels::GetDamage(), 200);
    EXPECT_EQ(WeaponModels::GetFireRate(), 500);
}

TEST_F(WeaponModelsTest, NoBonusWithoutAnEquippedAttachmentAndNothingForAnUnknownGun) {
    Start();
    EXPECT_EQ(WeaponModels::GetDamage(), 150);
    EXPECT_EQ(WeaponModels::GetFireRate(), 500);
    // Equip accepts an id that has no catalogue row, so the totals have to cope with a missing
    // config by giving 0.
    WeaponModels::Equip(40);
    EXPECT_EQ(WeaponModels::GetDamage(), 0);
    EXPECT_EQ(WeaponModels::GetFireRate(), 0);
}

TEST_F(WeaponModelsTest, OffersAreTheUnownedGunsOfTheCurrentMission) {
    struct Case {
        int Mission;
        std::vector<int> Owned;
        std::vector<int> Offered;
    };
    // Owned guns drop out of the list: mission 0 offers 0 and 2, then only 2 once gun 0 is owned,
    // then nothing. Mission -1 equals the snipers' MissionShow yet must offer nothing, so a bare
    // comparison of the two numbers is not enough.
    const Case cases[] = {
        {0, {}, {0, 2}}, {0, {0}, {2}}, {0, {0, 2}, {}}, {1, {}, {3, 4}},
        {6, {}, {13}},   {-1, {}, {}},  {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.Mission);
        Start();
        Record().WeaponData->Owners = c.Owned;
        Record().MissionData->MissionIndex = c.Mission;
        EXPECT_EQ(Ids(WeaponModels::GetGunByMissionIndexList()), c.Offered);
    }
}

TEST_F(WeaponModelsTest, NotifyWhenAnOpenedGunIsNotOwned) {
    Start();
    EXPECT_FALSE(WeaponModels::IsNotify());
    WeaponModels::Open(3);
    EXPECT_TRUE(WeaponModels::IsNotify());
    EXPECT_TRUE(WeaponModels::IsOpen(3));
    WeaponModels::Buy(3);
    EXPECT_FALSE(WeaponModels::IsNotify());
}

TEST_F(WeaponModelsTest, BuyingAgainAppendsAgainAndEquips) {
    Start();
    WeaponModels::Buy(2);
    WeaponModels::Buy(1);
    WeaponModels::Open(2);
    WeaponModels::Open(2);
    EXPECT_EQ(WeaponModels::GetData().EquipId, 1);
    // The first 1 is the gun owned from the start; the two purchases append 2 and then 1 without
    // looking for duplicates. Code that counts owners must allow for repeats.
    EXPECT_EQ(WeaponModels::GetData().Owners, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(WeaponModels::GetData().Opens, (std::vector<int>{2, 2}));
    EXPECT_NE(Stored().find(R"("Owners":[1,2,1],"Opens":[2,2])"), std::string::npos) << Stored();
}
