/*
 * Drives a full player rig through reloads, throws, aiming, gun changes, knife attacks and shots,
 * and checks its state at chosen moments. Each action raises a latch or flag when it starts, and
 * events on the running clips do the work and lower it again, so the tests step time to just
 * before and just after an event. What is equipped goes into the save record before SpawnRig(),
 * and most tests then wait out the opening reload, which would otherwise overlap the action under
 * test.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/models/ScopeModels.h"
#include "game/models/SoundSwitches.h"
#include "game/player/GunFamilySettings.h"
#include "game/player/GunSettings.h"
#include "game/player/Inventory.h"
#include "game/player/Scope.h"
#include "game/player/legacy/GrenadeScript.h"
#include "game/sound/SoundRecipes.h"
#include "tests/game/player/RigScene.h"

namespace {

using player_test::RigTest;

// The actions played through the arms' controller: each one's events complete it.
class ArmsAnimationTest : public RigTest {
protected:
    // Writes the id straight into the save record, without touching a rig that already exists. The
    // tests call it before SpawnRig() so that the rig comes up with this gun.
    void Equip(int id) { VeskSave::SubRecord(VeskSave::VeskConfig.WeaponData).EquipId = id; }
    // Follows the gun in hand from its config id to its settings, and from there to its family,
    // which holds the reload timings. It needs a spawned rig.
    const GunFamilySettings& Family() const {
        return GunFamilySettings::Of(GunSettings::Find(character->WeaponConfig()->Id)->Family);
    }
    void EmptyTheMagazine() {
        // At 6000 rounds a minute shots are 0.01 s apart, less than one sixty-fourth of a second,
        // so the gun's own fire rate does not stretch the loop below.
        Gun()->roundsPerMinutes = 6000;
        character->SetFire(true);
        while (Gun()->HasAmmunition()) Step64(1);
        // The trigger is released once the magazine is empty, so refilled rounds are not fired off
        // and the later counts stay exact.
        character->SetFire(false);
    }
};

TEST_F(ArmsAnimationTest, AnEmptyReloadFillsTheMagazineAtItsEventAndEndsAtTheClipsEnd) {
    Equip(0);
    SpawnRig();
    PastOpeningReload();
    EmptyTheMagazine();
    // The gun's own controller shows its slide back on the last round.
    EXPECT_TRUE(Gun()->GetAnimator()->GetBool("Slide Back"));
    const float delay = Gun()->GetAutomaticallyReloadOnEmptyDelay();
    // The reload starts by itself after the delay. The extra 0.05 s steps past that moment, so the
    // clip is about 0.05 s old when the checks below begin.
    Seconds64(delay + 0.05f);
    ASSERT_TRUE(character->Latches().reloading);
    EXPECT_EQ(Gun()->GetAmmunitionCurrent(), 0);
    const float fillAt = Family().ReloadEmptyFillAt;
    // This brings the clip to about 0.05 s before its fill event, so the magazine must still be
    // empty. The next 0.15 s carry it to about 0.1 s past the event.
    Seconds64(fillAt - 0.1f);
    EXPECT_EQ(Gun()->GetAmmunitionCurrent(), 0);
    Seconds64(0.15f);
    EXPECT_EQ(Gun()->GetAmmunitionCurrent(), Gun()->GetAmmunitionTotal());
    EXPECT_TRUE(character->Latches().reloading);
    // An empty reload also releases the slide.
    Seconds64(0.25f);
    EXPECT_FALSE(Gun()->GetAnimator()->GetBool("Slide Back"));
    // The clip is now about 0.35 s past the fill event. Adding the length less the fill time less
    // 0.3 s lands 0.05 s beyond the clip's end, whatever the family's timings are.
    Seconds64(Family().ReloadEmptyLength - fillAt - 0.3f);
    EXPECT_FALSE(character->Latches().reloading);
}

TEST_F(ArmsAnimationTest, ACycledReloadLoadsOneRoundAtATimeAndEndsWhenFull) {
    Equip(4);
    SpawnRig();
    PastOpeningReload();
    ASSERT_TRUE(Gun()->HasCycledReload());
    EmptyTheMagazine();
    const int total = Gun()->GetAmmunitionTotal();
    std::vector<int> counts;
    int last = 0;
    // The empty count list keeps the loop going through the delay before the reload starts, when
    // the latch is still down. The cap of 512 steps stops a reload that never ends from hanging
    // the test.
    for (int i = 0; i < 64 * 8 && (character->Latches().reloading || counts.empty()); ++i) {
        Step64(1);
        const int now = Gun()->GetAmmunitionCurrent();
        // Only changes are recorded, so a magazine of three would give 1, 2, 3. Two rounds loaded
        // at once would leave a gap in the list and fail the comparison.
        if (now != last)
            counts.push_back(now);
        last = now;
    }
    std::vector<int> expected;
    for (int n = 1; n <= total; ++n) expected.push_back(n);
    EXPECT_EQ(counts, expected);
    EXPECT_FALSE(character->Latches().reloading);
    // The latch and the controller's own flag are separate state, and both must drop, or the arms
    // would go on showing a reload that is over.
    EXPECT_FALSE(character->characterAnimator->GetBool("Reloading"));
}

TEST_F(ArmsAnimationTest, AThrowReleasesTheGrenadeAtItsEventAndThenEnds) {
    SpawnRig();
    PastOpeningReload();
    const int grenades = character->GetGrenadesCurrent();
    character->PlayGrenadeThrow();
    EXPECT_TRUE(character->Latches().throwingGrenade);
    EXPECT_FALSE(character->CanPlayAnimationFire());
    // The release lies between 0.4 s and 0.7 s into the throw. The latch outlasts it and is down
    // by 1.3 s.
    Seconds64(0.4f);
    EXPECT_EQ(engine::FindObjectOfType<Legacy::GrenadeScript>(), nullptr);
    Seconds64(0.3f);
    EXPECT_NE(engine::FindObjectOfType<Legacy::GrenadeScript>(), nullptr);
    EXPECT_EQ(character->GetGrenadesCurrent(), grenades - 1);
    EXPECT_TRUE(character->Latches().throwingGrenade);
    Seconds64(0.6f);
    EXPECT_FALSE(character->Latches().throwingGrenade);
    // The count is checked again after the end, since the grenade is to be taken off once, at the
    // release, and not a second time when the throw finishes.
    EXPECT_EQ(character->GetGrenadesCurrent(), grenades - 1);
}

TEST_F(ArmsAnimationTest, AimingThroughTheButtonZoomsButLeavesTheScopeGlass) {
    Equip(0);
    ScopeModels::Buy(6);
    SpawnRig();
    PastOpeningReload();
    auto* scope = dynamic_cast<Scope*>(character->EquippedWeaponScope());
    ASSERT_NE(scope, nullptr);
    // The material is remembered before aiming starts, as the reference for the comparison made at
    // full aim.
    const auto glass = scope->meshRenderer->sharedMaterials()[scope->materialIndex];
    character->Aiming(true);
    Step64(2);
    // Two steps in, the value is strictly between 0 and 1, which shows that aiming blends in over
    // time and does not jump.
    EXPECT_GT(character->AimingAlpha(), 0.0f);
    EXPECT_LT(character->AimingAlpha(), 1.0f);
    Seconds64(0.6f);
    EXPECT_NEAR(character->AimingAlpha(), 1.0f, 0.01f);
    // Each camera narrows from its own base field of view by its own scope multiplier, so the
    // world and the weapon are checked separately.
    EXPECT_NEAR(character->GetCameraWorld()->fieldOfView(),
                character->fieldOfView * scope->fieldOfViewMultiplierAim, 0.5f);
    EXPECT_NEAR(character->GetCameraDepth()->fieldOfView(),
                character->fieldOfViewWeapon * scope->fieldOfViewMultiplierAimWeapon, 0.5f);
    // Aiming() writes both aim flags, so the glass is never swapped for the hidden material.
    EXPECT_EQ(scope->meshRenderer->sharedMaterials()[scope->materialIndex], glass);
    character->Aiming(false);
    Seconds64(0.6f);
    EXPECT_NEAR(character->AimingAlpha(), 0.0f, 0.01f);
    EXPECT_NEAR(character->GetCameraWorld()->fieldOfView(), character->fieldOfView, 0.5f);
}

TEST_F(ArmsAnimationTest, TheScopeSwapsItsGlassForTheHiddenMaterialAndBack) {
    Equip(0);
    ScopeModels::Buy(6);
    SpawnRig();
    auto* scope = dynamic_cast<Scope*>(character->EquippedWeaponScope());
    const auto glass = scope->meshRenderer->sharedMaterials()[scope->materialIndex];
    // The scope's hooks are called directly here, because aiming through the character does not
    // reach the swap, as the test above shows.
    scope->OnAim();
    EXPECT_EQ(scope->meshRenderer->sharedMaterials()[scope->materialIndex], scope->materialHidden);
    scope->OnAimStop();
    EXPECT_EQ(scope->meshRenderer->sharedMaterials()[scope->materialIndex], glass);
}

TEST_F(ArmsAnimationTest, ChangingGunHolstersFirstAndEquipsTheNextAtTheHolstersEnd) {
    SpawnRig();
    PastOpeningReload();
    engine::InputActionContext press;
    press.phase = engine::InputActionPhase::Performed;
    // The inventory action needs a locked cursor, so the lock comes first, and the assertion stops
    // the test if it fails.
    character->OnLockCursor(press);
    ASSERT_TRUE(character->IsCursorLocked());
    character->OnTryInventoryNext(press);
    EXPECT_TRUE(character->Latches().holstering);
    // The index stays at 1 while the old gun is being put away. It moves to 2 only when the
    // holster ends, so code running in between still sees the old gun.
    EXPECT_EQ(character->GetInventory()->GetEquippedIndex(), 1);
    Seconds64(1.0f);
    EXPECT_FALSE(character->Latches().holstering);
    EXPECT_FALSE(character->Latches().holstered);
    EXPECT_EQ(character->GetInventory()->GetEquippedIndex(), 2);
    EXPECT_EQ(character->EquippedWeapon(), character->GetInventory()->GetEquipped());
}

TEST_F(ArmsAnimationTest, AKnifeAttackShowsTheKnifeAndEnds) {
    SpawnRig();
    PastOpeningReload();
    engine::InputActionContext press;
    press.phase = engine::InputActionPhase::Performed;
    // This first press comes before the cursor is locked and must do nothing. The same press works
    // after the lock.
    character->OnTryMelee(press);
    EXPECT_FALSE(character->Latches().meleeing) << "the desktop actions need the cursor locked";
    character->OnLockCursor(press);
    character->OnTryMelee(press);
    EXPECT_TRUE(character->Latches().meleeing);
    Seconds64(0.3f);
    EXPECT_TRUE(character->knife->activeSelf());
    Seconds64(0.6f);
    EXPECT_FALSE(character->knife->activeSelf());
    EXPECT_FALSE(character->Latches().meleeing);
}

TEST_F(ArmsAnimationTest, TheShotSoundsOnTheArmsOnlyWhileSoundIsOn) {
    SoundRecipes::Register();
    // The switch is set before the rig is spawned, and in the second half as well, so the whole
    // life of each rig runs under one setting.
    SoundSwitches::SoundOff();
    SpawnRig();
    PastOpeningReload();
    auto* audio = character->characterAnimator->GetComponent<engine::AudioSource>();
    ASSERT_NE(audio, nullptr);
    character->SetFire(true);
    Step64(2);
    character->SetFire(false);
    EXPECT_FALSE(audio->isPlaying());

    // The reset drops the first rig, so the audio source found above must not be used again and is
    // looked up anew on the second one.
    engine::SceneManager::Reset();
    SoundSwitches::SoundOn();
    SpawnRig();
    PastOpeningReload();
    audio = character->characterAnimator->GetComponent<engine::AudioSource>();
    // Sound is on now, so the opening reload may still be heard. Waiting for silence first makes
    // sure that the playing source at the end is due to the shot.
    Seconds64(1.0f);
    ASSERT_FALSE(audio->isPlaying());
    character->SetFire(true);
    Step64(2);
    character->SetFire(false);
    EXPECT_TRUE(audio->isPlaying());
}

}  // namespace
