/*
 * Runs the whole player rig frame by frame and checks how the character arms itself, fires,
 * reloads, works a bolt, dies and fits attachments. A test first writes the save record or the
 * game type, then spawns the rig, because the gun is picked while the rig starts. Most firing
 * tests then step past the opening reload, which would otherwise block the trigger. Shots are seen
 * only through the magazine count, and time advances in steps of 1/64 s, which add up without
 * rounding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/models/GripModels.h"
#include "game/models/ScopeModels.h"
#include "game/player/Inventory.h"
#include "game/player/ScopeBehaviour.h"
#include "game/player/WeaponAttachmentManager.h"
#include "tests/game/player/RigScene.h"

namespace {

using player_test::RigTest;

class CharacterTest : public RigTest {
protected:
    // The frames (counted from now) in which a round left the gun, over `frames` frames.
    std::vector<int> ShotFrames(int frames) {
        std::vector<int> shots;
        // A shot is seen as a drop in the count from one frame to the next. The count is read
        // again every frame, so a reload that raises it is not taken for a shot, and two rounds
        // leaving in one frame would be listed once.
        int rounds = Gun()->GetAmmunitionCurrent();
        for (int i = 1; i <= frames; ++i) {
            Step64(1);
            if (Gun()->GetAmmunitionCurrent() < rounds)
                shots.push_back(i);
            rounds = Gun()->GetAmmunitionCurrent();
        }
        return shots;
    }
};

TEST_F(CharacterTest, EveryLevelArmsTheEquippedGunAndBeginsWithAReload) {
    SpawnRig();
    ASSERT_NE(Gun(), nullptr);
    // A first start equips gun 1.
    EXPECT_EQ(character->GetInventory()->GetEquippedIndex(), 1);
    EXPECT_EQ(Gun()->weaponName, "G18");
    EXPECT_EQ(character->WeaponConfig()->Id, 1);
    EXPECT_EQ(character->TotalDamage(), WeaponModels::GetConfig(1)->Damage);
    // The gun component carries its own copy of the fire rate, so it has to agree with the
    // character's total.
    EXPECT_EQ(Gun()->roundsPerMinutes, character->TotalFireRate());
    EXPECT_EQ(Gun()->GetAmmunitionCurrent(), Gun()->GetAmmunitionTotal());
    // 0.3 s after the first frame.
    Seconds64(0.28f);
    EXPECT_FALSE(character->Latches().reloading);
    // 0.28 + 0.04 is 0.32 s, so the two checks sit on either side of the 0.3 s delay.
    Seconds64(0.04f);
    EXPECT_TRUE(character->Latches().reloading);
}

TEST_F(CharacterTest, AShotLeavesOnlyWhenMoreThanTheIntervalHasPassed) {
    SpawnRig();
    PastOpeningReload();
    // 240 rounds a minute: exactly 16 frames of 1/64 s apart.
    Gun()->roundsPerMinutes = 240;
    character->SetFire(true);
    const std::vector<int> shots = ShotFrames(60);
    ASSERT_GE(shots.size(), 3u);
    // 60 / 240 is 0.25 s, exactly 16 frames. The interval must be exceeded and not just met, so
    // the shot falls on frame 17.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 17) << i;
    character->SetFire(false);
    // 40 frames cover two full intervals of 17, so a shot that ignored the release would show up.
    EXPECT_TRUE(ShotFrames(40).empty());
}

TEST_F(CharacterTest, AnEmptyMagazineFiresNothingAndReloadsItselfAfterItsDelay) {
    SpawnRig();
    PastOpeningReload();
    // A shot every 0.01 s is faster than one frame of 1/64 s, so the loop below empties the
    // magazine quickly.
    Gun()->roundsPerMinutes = 6000;
    character->SetFire(true);
    while (Gun()->HasAmmunition()) Step64(1);
    const float delay = Gun()->GetAutomaticallyReloadOnEmptyDelay();
    // Stops 0.05 s short of the gun's own delay; the next step of 0.1 s goes 0.05 s past it.
    Seconds64(delay - 0.05f);
    EXPECT_FALSE(character->Latches().reloading);
    EXPECT_EQ(Gun()->GetAmmunitionCurrent(), 0);
    Seconds64(0.1f);
    EXPECT_TRUE(character->Latches().reloading);
    // The trigger stays held through the reload, so firing resumes when it ends.
    FinishReload();
    EXPECT_FALSE(ShotFrames(4).empty());
}

TEST_F(CharacterTest, ANonAutomaticGunNeverFiresFromAHeldTrigger) {
    SpawnRig();
    PastOpeningReload();
    Gun()->automatic = false;
    character->SetFire(true);
    // 120 frames are almost two seconds of holding the trigger, starting with a loaded magazine.
    EXPECT_TRUE(ShotFrames(120).empty());
}

TEST_F(CharacterTest, ABoltActionGunWorksTheBoltExceptAfterItsLastRound) {
    auto& data = VeskSave::SubRecord(VeskSave::VeskConfig.WeaponData);
    // Has to be written before SpawnRig, which arms the gun named in the save.
    data.EquipId = 14;
    SpawnRig();
    PastOpeningReload();
    ASSERT_TRUE(Gun()->IsBoltAction());
    character->SetFire(true);
    const int rounds = Gun()->GetAmmunitionTotal();
    for (int shot = 1; shot <= rounds; ++shot) {
        const int before = Gun()->GetAmmunitionCurrent();
        int waited = 0;
        // The limit of 200 frames, a little over three seconds, makes a gun that stops firing fail
        // the assertion below instead of looping forever.
        while (Gun()->GetAmmunitionCurrent() == before && waited < 200) {
            Step64(1);
            ++waited;
        }
        ASSERT_EQ(Gun()->GetAmmunitionCurrent(), before - 1) << "shot " << shot;
        const bool last = shot == rounds;
        // Read in the very frame the round left, so the bolt has to start together with the shot.
        // After the last round it must not start.
        EXPECT_EQ(character->Latches().bolting, !last) << "shot " << shot;
        if (shot > 1) {
            // The next shot waited for the bolt animation's end.
            EXPECT_GT(waited, 50) << "shot " << shot;
        }
    }
}

TEST_F(CharacterTest, TheTriggerStaysReleasedAfterStopFireOrDeath) {
    SpawnRig();
    character->StopFire(true);
    character->SetFire(true);
    // While StopFire(true) is in force a press is ignored, and StopFire(false) lets the next press
    // through again.
    EXPECT_FALSE(character->IsHoldFire());
    character->StopFire(false);
    character->SetFire(true);
    EXPECT_TRUE(character->IsHoldFire());
    // StopFire does not release a held trigger; the next press does.
    character->StopFire(true);
    EXPECT_TRUE(character->IsHoldFire());
    character->SetFire(true);
    EXPECT_FALSE(character->IsHoldFire());

    character->StopFire(false);
    character->Death();
    character->SetFire(true);
    EXPECT_FALSE(character->IsHoldFire());
    EXPECT_TRUE(character->IsDeath());
    // Death puts the gun away with the whole inventory object, shows the blood and shrinks the
    // listed body parts to nothing.
    EXPECT_FALSE(character->GetInventory()->gameObject()->activeSelf());
    EXPECT_TRUE(character->Blood->gameObject()->activeSelf());
    for (auto& part : character->ObjectDeathList)
        EXPECT_EQ(part->transform()->localScale(), engine::Vector3::zero());
    // A second death changes nothing.
    character->Blood->gameObject()->SetActive(false);
    character->Death();
    // The blood was switched off by hand before the second call, so it would be showing again if
    // Death had run its effects twice.
    EXPECT_FALSE(character->Blood->gameObject()->activeSelf());
}

TEST_F(CharacterTest, ALentGunServesExactlyOneLevel) {
    auto& data = VeskSave::SubRecord(VeskSave::VeskConfig.WeaponData);
    data.TryGunId = 5;
    SpawnRig();
    EXPECT_EQ(character->GetInventory()->GetEquippedIndex(), 5);
    EXPECT_EQ(character->WeaponConfig()->Id, 5);
    EXPECT_EQ(character->TotalDamage(), WeaponModels::GetConfig(5)->Damage);
    // The loan is used up while the rig starts: -1 marks that no gun is lent, and the second spawn
    // falls back to the equipped one.
    EXPECT_EQ(WeaponModels::GetData().TryGunId, -1);

    // The next level is back to the equipped gun.
    engine::SceneManager::Reset();
    SpawnRig();
    EXPECT_EQ(character->GetInventory()->GetEquippedIndex(), 1);
}

TEST_F(CharacterTest, GiantPlayArmsASniperRifleWithItsBareNumbersAndTheGiantScope) {
    // Buying also equips, as the rescue test below relies on. With a scope and a grip in the save,
    // the totals can match the bare numbers only if Giant play leaves both out.
    ScopeModels::Buy(8);
    GripModels::Buy(3);
    auto& data = VeskSave::SubRecord(VeskSave::VeskConfig.WeaponData);
    data.EquipId = 0;
    WeaponModels::Buy(0);
    GameManager::GameType = GameEnum::GameType::Giant;
    // Either rifle may come up, so the start is repeated and whichever appears must pass the same
    // checks.
    for (int run = 0; run < 6; ++run) {
        engine::SceneManager::Reset();
        SpawnRig();
        const int id = character->GetInventory()->GetEquippedIndex();
        ASSERT_TRUE(id == 14 || id == 15) << id;
        EXPECT_EQ(character->TotalDamage(), WeaponModels::GetConfig(id)->Damage);
        EXPECT_EQ(character->TotalFireRate(), WeaponModels::GetConfig(id)->FireRate);
        auto* manager = dynamic_cast<WeaponAttachmentManager*>(Gun()->GetAttachmentManager());
        ASSERT_NE(manager, nullptr);
        // The scope at position 5 is shown although the one bought has Id 8, so the choice does
        // not come from the save.
        EXPECT_EQ(manager->GetEquippedScope(), manager->scopeArray[5].Get());
        EXPECT_TRUE(manager->scopeArray[5]->gameObject()->activeSelf());
        EXPECT_FALSE(manager->scopeDefaultBehaviour->gameObject()->activeSelf());
        EXPECT_EQ(manager->GetEquippedGrip(), nullptr);
    }
}

TEST_F(CharacterTest, RescuePlayShowsTheEquippedScopeAndGripOrTheIronSight) {
    auto& data = VeskSave::SubRecord(VeskSave::VeskConfig.WeaponData);
    data.EquipId = 0;
    ScopeModels::Buy(3);
    GripModels::Buy(2);
    SpawnRig();
    auto* manager = dynamic_cast<WeaponAttachmentManager*>(Gun()->GetAttachmentManager());
    // Ids count from 1 and the arrays from 0, so scope 3 is at position 2 and grip 2 at position
    // 1.
    EXPECT_EQ(manager->GetEquippedScope(), manager->scopeArray[2].Get());
    EXPECT_EQ(manager->GetEquippedGrip(), manager->gripArray[1].Get());
    // The scope's bonus goes into the damage and the grip's into the fire rate, each added to the
    // gun's own number.
    EXPECT_EQ(character->TotalDamage(),
              WeaponModels::GetConfig(0)->Damage + ScopeModels::GetConfig(3)->Damage);
    EXPECT_EQ(character->TotalFireRate(),
              WeaponModels::GetConfig(0)->FireRate + GripModels::GetConfig(2)->FireRate);

    // A gun without a scope mount keeps its iron sight whatever scope is equipped.
    engine::SceneManager::Reset();
    // The save record outlives the scene reset, so the same reference can equip another gun for
    // the second start.
    data.EquipId = 3;
    SpawnRig();
    // Looked up again because the earlier pointer belongs to the gun of the scene that was just
    // reset.
    manager = dynamic_cast<WeaponAttachmentManager*>(Gun()->GetAttachmentManager());
    EXPECT_EQ(manager->GetEquippedScope(), manager->GetEquippedScopeDefault());
    EXPECT_TRUE(manager->GetEquippedScopeDefault()->gameObject()->activeSelf());
}

}  // namespace
