// The boss and its guns, built from the first mission's template: the percentage bars, the body's
// shield while a gun works, the dial's charge-and-fire cycle, a bullet that outlives its gun, and the
// chain of explosions at the body's death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/BossHealthCanvas.h"
#include "game/actors/BossPoint.h"
#include "game/actors/BossWarningCanvas.h"
#include "game/player/Character.h"
#include "game/player/PlayerLayers.h"
#include "game/templates/BossTemplate.h"
#include "game/templates/PlayerRigTemplate.h"
#include "tests/game/actors/ActorsTest.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

// Puts one boss opposite a player and drives it through its fight: guns charge and fire, hits
// lower the bars, and the body can be hurt once its guns are gone. The fixture supplies what the
// boss depends on, namely the hit effect in the pool, the player's layers and rig, and the markers
// of the drift box. The order matters: healths are set, one frame runs, and then StartAttack lets
// the guns take damage and fire. Bullet arrivals come back through a callback into a list. The
// parameterised tests at the end check every boss template rather than only the first.
class Boss : public actors_test::ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        // The tests count this effect to see whether a hit was accepted, so it has to be in the
        // pool before the first hit.
        Pool().AddTemplate(BossTemplate::BulletHit(), 4);
        PlayerLayers::Register();
        GameObject* player = GameObject::Create("Player");
        player->transform()->SetPosition({0, 15, 0});
        PlayerRigTemplate::Build(*player);
        // The bullets head for this player's TargetPoint, so the player is built and published
        // before the boss exists.
        GameManager::Player = player->GetComponent<Character>();

        GameObject* box = GameObject::Create("BossPoint");
        auto* points = box->AddComponent<BossPoint>();
        // The four markers bound the drift: z from -5 to 5 and height from -2 to 4.
        for (const Vector3& at : {Vector3{0, 0, -5}, Vector3{0, 0, 5}, Vector3{0, -2, 0}, Vector3{0, 4, 0}}) {
            GameObject* marker = GameObject::Create("Point", box->transform());
            marker->transform()->SetLocalPosition(at);
            points->PointList.emplace_back(marker->transform());
        }
        GameObject* body = engine::Instantiate(*BossTemplate::All()[0], nullptr);
        // The body has no parent, so its local position, which the drift test reads, equals its
        // world position.
        body->transform()->SetPosition({-75.5f, 15, 0});
        boss = body->GetComponent<BossController>();
        ASSERT_EQ(boss->GunList.size(), 2u);
        // Each arrival adds the damage of the gun that fired, so the list shows both how many
        // bullets landed and whose they were.
        boss->HelicopterHitCallback += [this](int damage) { arrivals.push_back(damage); };
    }

    BossGun& Gun(size_t i) { return *boss->GunList.at(i); }
    // Health 100 on the body and the guns, on the first frame, and the attack begun.
    void Attack() {
        // Healths of 100 make damage and percentage the same number. They are set before the frame
        // so that the fight starts from them, and the attack starts last because until then the
        // guns ignore hits.
        boss->Health = 100;
        for (const auto& gun : boss->GunList) gun->Health = 100;
        Frames(1);
        boss->StartAttack();
    }
    // Frames until `seconds` of game time have passed (a part shot off slows time).
    static void GameSeconds(double seconds) {
        const double until = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < until) Frames(1);
    }
    // Uses the health that is left, so one call is enough whatever the gun has already taken.
    static void Destroy(BossGun& gun) { gun.Hurt(gun.CurrentHealth(), gun.transform()->position()); }

    BossController* boss = nullptr;
    std::vector<int> arrivals;
};

enum class Part { Gun, Body };

// The same test runs once for a gun and once for the body, since both have to answer hits in the
// same way.
class BossPartHealth : public Boss, public testing::WithParamInterface<Part> {};

TEST_P(BossPartHealth, FourQuarterHitsShowTheRestAsAPercentageAndTheFourthDestroysIt) {
    Attack();
    const bool gun = GetParam() == Part::Gun;
    // The body ignores damage while a gun works, so both guns are destroyed before its own hits
    // are counted.
    if (!gun)
        for (const auto& g : boss->GunList) Destroy(*g);
    BossHealthCanvas* bar = gun ? Gun(0).BossHealth.Get() : boss->BossHealth.Get();
    // One lambda covers both parts, so the steps below need no further case for who is hit.
    auto hit = [&] { gun ? Gun(0).Hurt(25, {}) : boss->Hurt(25, {}); };
    // Three hits of 25 on 100 leave 75, 50 and 25, with the bar still showing; the fourth brings
    // the part to zero.
    for (const char* shown : {"75%", "50%", "25%"}) {
        hit();
        EXPECT_EQ(bar->TxtHealth->text(), shown);
        EXPECT_TRUE(bar->gameObject()->activeSelf());
    }
    EXPECT_FALSE(gun ? Gun(0).IsDeath() : boss->IsDeath());
    hit();
    EXPECT_TRUE(gun ? Gun(0).IsDeath() : boss->IsDeath());
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the bar goes with its part";
    const GameObject* part = gun ? Gun(0).gameObject() : boss->gameObject();
    // A kinematic body is not moved by gravity, so clearing the flag is what lets the part drop.
    EXPECT_FALSE(part->GetComponent<engine::Rigidbody>()->isKinematic()) << "it falls";
    if (gun) {
        EXPECT_FALSE(Gun(0).BossWarning->gameObject()->activeSelf());
        EXPECT_TRUE(Gun(0).Explosion->activeSelf());
    }
    // Counted after the destroying hit and compared without a frame in between, so no effect can
    // return to the pool and hide a new one.
    const int out = Out(PoolConstants::FX_Bullet_Hit);
    hit();
    EXPECT_EQ(Out(PoolConstants::FX_Bullet_Hit), out) << "a destroyed part ignores hits";
}

INSTANTIATE_TEST_SUITE_P(Parts, BossPartHealth, testing::Values(Part::Gun, Part::Body),
                         [](const testing::TestParamInfo<Part>& info) {
                             // The test names need a suffix that is a valid identifier, and the
                             // enum has no text form of its own.
                             return info.param == Part::Gun ? std::string("Gun") : std::string("Body");
                         });

TEST_F(Boss, TheBodyIsShieldedWithoutAnyEffectUntilItsLastGunIsDestroyed) {
    Frames(1);
    Gun(0).Hurt(1000, {});
    // The hit of 1000 comes after a frame but before StartAttack, so it is dropped without damage
    // and without an effect.
    EXPECT_FALSE(Gun(0).IsDeath()) << "before the attack the guns take no damage";
    EXPECT_EQ(Out(PoolConstants::FX_Bullet_Hit), 0);

    boss->StartAttack();
    const int full = boss->CurrentHealth();
    Destroy(Gun(0));
    // Taken after the first gun fell, so that gun's own hit effect is already in the count.
    const int out = Out(PoolConstants::FX_Bullet_Hit);
    boss->Hurt(500, {});
    EXPECT_EQ(boss->CurrentHealth(), full) << "one gun still works";
    EXPECT_EQ(Out(PoolConstants::FX_Bullet_Hit), out) << "no hit effect either";

    Destroy(Gun(1));
    boss->Hurt(500, {});
    EXPECT_EQ(boss->CurrentHealth(), full - 500);
    // Two more effects: one from the hit that destroyed the second gun and one from the body's
    // first accepted hit.
    EXPECT_EQ(Out(PoolConstants::FX_Bullet_Hit), out + 2);
}

TEST_F(Boss, EachGunFiresOncePerChargeAndPauseAndABulletInFlightOutlivesItsGun) {
    Attack();
    BossGun& gun = Gun(0);
    // The time from one shot to the next: the charge and then the pause.
    const float cycle = gun.TimeFire + gun.TimeNextShoot;
    // Charging: the dial shows and fills; nothing flies yet.
    Seconds(gun.TimeFire * 0.5f);
    EXPECT_TRUE(gun.BossWarning->Panel->activeSelf());
    // Halfway through the charge the dial is half full; the tolerance leaves room for time counted
    // in whole frames.
    EXPECT_NEAR(gun.BossWarning->WarningIcon->fillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(gun.Bullet->gameObject()->activeSelf());

    // The second half of the charge and 0.05 s more, enough to be past the shot but with the
    // bullet still in the air.
    Seconds(gun.TimeFire * 0.5f + 0.05f);
    EXPECT_TRUE(gun.IsShooting());
    EXPECT_TRUE(gun.Bullet->gameObject()->activeSelf());
    EXPECT_FALSE(gun.BossWarning->Panel->activeSelf()) << "the full dial hides while the gun fires";
    // The gun is destroyed after firing, so whatever reaches the player from it is the bullet
    // already launched.
    Destroy(gun);
    // Destroying the gun slowed time, so the flight is waited out on the game clock.
    GameSeconds(BossGun::BulletFlightTime);
    EXPECT_FALSE(gun.Bullet->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(gun.Bullet->position(), GameManager::Player->TargetPoint->position()), 0.5f)
        << "it reached the cabin";
    // The second gun charged alongside; its first bullet arrived at the same time.
    EXPECT_EQ(arrivals, (std::vector<int>{gun.Damage, Gun(1).Damage}));

    // The working gun goes on once per cycle; the destroyed one never again.
    GameSeconds(cycle * 3 - 1.0);
    // After the first arrivals the remaining gun lands one bullet per cycle. Waiting a second less
    // than three cycles takes in two of them, so 2 + 2 = 4; a destroyed gun that went on firing
    // would give more.
    EXPECT_EQ(arrivals.size(), 4u);
}

TEST_F(Boss, ItsExplosionsComeHalfASecondApartAfterTheKillingHit) {
    Attack();
    // With the guns gone and 100 health left on the body, the single hit of 100 below is the
    // killing one.
    for (const auto& gun : boss->GunList) Destroy(*gun);
    ASSERT_EQ(boss->ExplosionList.size(), 4u);
    boss->Hurt(100, {});
    const double death = Time::timeAsDouble();
    // -1 marks an explosion not yet seen, so the loop notes just the first moment each one is
    // active.
    std::vector<double> shown(4, -1.0);
    // The loop looks before it runs a frame, so an explosion shown by the hit itself is noted at
    // exactly 0. Times are in game seconds, which keeps the slowed clock out of the result.
    while (Time::timeAsDouble() - death < 2.0) {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] < 0 && boss->ExplosionList[i]->gameObject()->activeSelf())
                shown[i] = Time::timeAsDouble() - death;
        Frames(1);
    }
    const double frame = 1.0 / 60.0;
    EXPECT_EQ(shown[0], 0.0) << "the first with the killing hit";
    EXPECT_NEAR(shown[1], 0.5, frame);
    EXPECT_NEAR(shown[2], 1.0, frame);
    EXPECT_NEAR(shown[3], 1.5, frame);
    // Together with the tolerance above, this means the last explosion may come up to a frame late
    // but not early.
    EXPECT_GE(shown[3], 1.5);
}

TEST_F(Boss, ItDriftsInsideTheBoxAfterTheAttackStarts) {
    Frames(1);
    const Vector3 start = boss->transform()->localPosition();
    Seconds(3.0f);
    EXPECT_EQ(boss->transform()->localPosition(), start) << "no drift while rising";
    boss->StartAttack();
    // Twelve looks a second apart catch the boss at different points of its drift, not just near
    // the start.
    for (int i = 0; i < 12; ++i) {
        Seconds(1.0f);
        const Vector3 at = boss->transform()->localPosition();
        // The drift leaves x alone; the boss keeps its distance and moves along z, within the
        // markers at -5 and 5.
        EXPECT_NEAR(at.x, BossPoint::DriftX, 1e-3f);
        EXPECT_GE(at.z, -5.001f);
        EXPECT_LE(at.z, 5.001f);
    }
    EXPECT_NE(boss->transform()->localPosition(), start);
}

// The parameter is an index into BossTemplate::All(), so each template gets its own run beside the
// fixture's boss.
class BossTemplates : public Boss, public testing::WithParamInterface<int> {};

TEST_P(BossTemplates, EachBossHasTwoToFourGunsWithTheirBarsDialsAndBulletsAndTheBodyFourExplosions) {
    GameObject* body = engine::Instantiate(*BossTemplate::All()[GetParam()], nullptr);
    auto* other = body->GetComponent<BossController>();
    ASSERT_NE(other, nullptr);
    EXPECT_GT(other->Health, 0);
    EXPECT_TRUE(body->CompareTag("Boss"));
    // Body and guns start kinematic so that they hold their place; destruction is what releases
    // them.
    EXPECT_TRUE(body->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_NE(other->BossHealth.Get(), nullptr);
    EXPECT_EQ(other->ExplosionList.size(), static_cast<size_t>(BossTemplate::BodyExplosions));
    EXPECT_GE(other->GunList.size(), 2u);
    EXPECT_LE(other->GunList.size(), 4u);
    for (const auto& gun : other->GunList) {
        EXPECT_TRUE(gun->gameObject()->CompareTag("Boss"));
        EXPECT_NE(gun->GetComponent<engine::Collider>(), nullptr);
        EXPECT_TRUE(gun->GetComponent<engine::Rigidbody>()->isKinematic());
        // Each gun must point back to the boss it belongs to, which here is the new instance and
        // not the fixture's.
        EXPECT_EQ(gun->BossController.Get(), other);
        EXPECT_GT(gun->Health, 0);
        EXPECT_GT(gun->Damage, 0);
        EXPECT_GT(gun->TimeFire, 0.0f);
        ASSERT_NE(gun->BossWarning.Get(), nullptr);
        EXPECT_EQ(gun->BossWarning->transform()->parent(), gun->transform())
            << "the dial finds its gun above it";
        EXPECT_NE(gun->BossHealth.Get(), nullptr);
        EXPECT_NE(gun->GunTip.Get(), nullptr);
        ASSERT_NE(gun->Bullet.Get(), nullptr);
        // The bullet stays hidden until its gun fires, and the explosion until the gun is
        // destroyed, so both must start inactive.
        EXPECT_FALSE(gun->Bullet->gameObject()->activeSelf());
        ASSERT_NE(gun->Explosion.Get(), nullptr);
        EXPECT_FALSE(gun->Explosion->activeSelf());
    }
}

// The gunner's line to the middle of each gun meets that gun first, from anywhere in the drift box:
// a gun sunk in the hull's collider can be neither aimed at nor shot off.
TEST_P(BossTemplates, AShotFromTheCabinReachesEachGunWhereverTheBossDrifts) {
    boss->gameObject()->SetActive(false);  // the fixture's boss stands where this one drifts
    GameObject* body = engine::Instantiate(*BossTemplate::All()[GetParam()], nullptr);
    body->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    const auto& guns = body->GetComponent<BossController>()->GunList;
    // The position the fixture gave the player.
    const Vector3 eye{0, 15, 0};
    // Three heights by three offsets make nine places. The 8 to each side goes beyond the
    // fixture's markers at 5, so the check has some margin.
    for (float up : {0.0f, 3.0f, 6.0f})
        for (float across : {-8.0f, 0.0f, 8.0f}) {
            body->transform()->SetPosition(eye + Vector3{-75.5f, up, across});
            // A frame runs after each move, before the collider bounds are read and the ray is
            // cast.
            Frames(1);
            for (const auto& gun : guns) {
                const Vector3 to = gun->GetComponent<engine::Collider>()->bounds().center - eye;
                engine::RaycastHit hit;
                // The ray aims at the centre of the gun's collider and goes 5 further, so it
                // cannot stop short of it. Triggers are ignored, leaving just solid colliders in
                // the aim mask to block the line.
                ASSERT_TRUE(engine::Physics::Raycast(eye, to.Normalized(), hit, to.Magnitude() + 5.0f,
                                                     PlayerLayers::AimMask,
                                                     engine::QueryTriggerInteraction::Ignore));
                EXPECT_EQ(hit.collider->gameObject(), gun->gameObject())
                    << gun->gameObject()->name() << " hidden by " << hit.collider->gameObject()->name()
                    << " with the boss " << up << " up and " << across << " across";
            }
        }
}

// Range leaves out its end, so the indices run from 0 to Count - 1.
INSTANTIATE_TEST_SUITE_P(All, BossTemplates, testing::Range(0, BossTemplate::Count),
                         [](const testing::TestParamInfo<int>& info) {
                             return BossTemplate::Name(info.param);
                         });

}  // namespace
