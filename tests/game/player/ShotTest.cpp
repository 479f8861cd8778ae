/*
 * Fires real shots from the rig and checks what reaches the targets: head and body damage, shotgun
 * pellets, and a rocket's blast. A test places its targets, picks a gun in the save if it needs
 * one, spawns the rig, waits out the opening reload and sets the spread to zero where aim matters.
 * FireOnce then spends one round, and further frames let the projectile fly before the recorded
 * hits and the effect pool's counts are read.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/pool/PoolManager.h"
#include "game/foundation/PoolUtils.h"
#include "tests/game/player/RigScene.h"

namespace {

using engine::Vector3;
using GameEnum::HurtType;
using GameEnum::ShootKillType;
using player_test::RecordingEnemy;
using player_test::RigTest;

class ShotTest : public RigTest {
protected:
    engine::SpawnPool& Pools() { return *engine::PoolManager::Current().GetPool(PoolUtils::EffectPool); }
    // Call it before SpawnRig: the rig takes its gun from the save on its first frame.
    void Equip(int id) { VeskSave::SubRecord(VeskSave::VeskConfig.WeaponData).EquipId = id; }
    // One shot from a ready gun, the trigger released again at once.
    void FireOnce() {
        const int before = Gun()->GetAmmunitionCurrent();
        character->SetFire(true);
        // Holds the trigger until the count drops, for at most 64 frames of 1/64 s, one second.
        // Releasing right after the drop keeps an automatic gun from firing again.
        for (int i = 0; i < 64 && Gun()->GetAmmunitionCurrent() == before; ++i) Step64(1);
        character->SetFire(false);
        ASSERT_EQ(Gun()->GetAmmunitionCurrent(), before - 1);
    }
};

// Target puts the head 1 + 1.3 = 2.3 above the feet, so feet at 1.6 - 2.3 = -0.7 bring it level
// with the rig.
TEST_F(ShotTest, AHeadShotDoesTwoOrThreeTimesTheDamageAsAHeadShot) {
    // The head's centre at eye height, 15 units ahead.
    RecordingEnemy* zombie = Target("Zombie", {0, 1.6f - 2.3f, 15});
    SpawnRig();
    PastOpeningReload();
    Gun()->spread = 0.0f;
    std::set<int> damages;
    for (int shot = 0; shot < 12; ++shot) {
        FireOnce();
        Seconds64(0.2f);
        // The empty gun begins reloading by itself within the half second. FinishReload returns at
        // once if no reload is under way, so that wait must come first.
        if (Gun()->GetAmmunitionCurrent() == 0) {
            Seconds64(0.5f);
            FinishReload();
        }
    }
    ASSERT_EQ(zombie->hits.size(), 12u);
    for (const auto& h : zombie->hits) {
        EXPECT_EQ(h.kill, ShootKillType::HeadShot);
        EXPECT_EQ(h.type, HurtType::Bullet);
        EXPECT_TRUE(h.damage == 2 * character->TotalDamage() || h.damage == 3 * character->TotalDamage())
            << h.damage;
        // The head's radius is 0.3, so a bullet meets its front near z = 14.7.
        EXPECT_NEAR(h.point.z, 15.0f, 0.4f);
        damages.insert(h.damage);
    }
    // Both the double and the triple damage have to turn up among the twelve hits.
    EXPECT_EQ(damages.size(), 2u);
    // Every bullet is back in the pool.
    EXPECT_EQ(Pools().CountSpawned("Bullet"), 0);
}

TEST_F(ShotTest, ABodyShotDoesTheDamageOnce) {
    RecordingEnemy* zombie = Target("Zombie", {0, 0, 12});
    // Height 1 is the middle of the 2-unit body, well below the head, which begins at 2.
    SpawnRig({0, 1.0f, 0});
    PastOpeningReload();
    Gun()->spread = 0.0f;
    FireOnce();
    Seconds64(0.3f);
    ASSERT_EQ(zombie->hits.size(), 1u);
    EXPECT_EQ(zombie->hits[0].kill, ShootKillType::Body);
    EXPECT_EQ(zombie->hits[0].damage, character->TotalDamage());
}

TEST_F(ShotTest, AShotgunShotTakesSixPelletsFromThePoolAndOneRound) {
    Equip(4);
    SpawnRig();
    PastOpeningReload();
    ASSERT_EQ(Gun()->weaponName, "M1014");
    const int rounds = Gun()->GetAmmunitionCurrent();
    FireOnce();
    EXPECT_EQ(Gun()->GetAmmunitionCurrent(), rounds - 1);
    // Counted straight after the shot, while the pellets are still in flight.
    EXPECT_EQ(Pools().CountSpawned("Bullet"), 6);
    // Nothing to strike: they return when their lifetime ends.
    Seconds64(3.2f);
    EXPECT_EQ(Pools().CountSpawned("Bullet"), 0);
    FireOnce();
    EXPECT_EQ(Pools().CountSpawned("Bullet"), 6);
    EXPECT_GE(Pools().CountAll("Bullet"), 6);
}

TEST_F(ShotTest, ARocketBlastAppliesTheBulletRulesToEveryColliderInItsRadius) {
    Ground();
    // The rig looks down at the ground 10 units ahead; the zombie stands 4 units beside that point.
    RecordingEnemy* zombie = Target("Zombie", {4, 0, 10});
    RecordingEnemy* far = Target("Far", {30, 0, 10});
    Equip(13);
    SpawnRig({0, 10, 0});
    // Equal parts down and forward from height 10 meet the ground at z = 10.
    character->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{0, -10, 10}));
    PastOpeningReload();
    Gun()->spread = 0.0f;
    FireOnce();
    Seconds64(0.5f);
    // The blast reports per collider, and the head's collider passes its hit to the same enemy as
    // the body's.
    ASSERT_EQ(zombie->hits.size(), 2u) << "body and head";
    bool head = false, body = false;
    for (const auto& h : zombie->hits) {
        EXPECT_EQ(h.type, HurtType::Bullet);
        EXPECT_NEAR(h.point.y, 0.0f, 0.3f) << "the point where the rocket struck";
        if (h.kill == ShootKillType::HeadShot) {
            head = true;
            EXPECT_TRUE(h.damage == 2 * character->TotalDamage() || h.damage == 3 * character->TotalDamage());
        } else {
            body = true;
            EXPECT_EQ(h.damage, character->TotalDamage());
        }
    }
    EXPECT_TRUE(head);
    EXPECT_TRUE(body);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(Pools().CountSpawned("Rocket"), 0);
}

}  // namespace
