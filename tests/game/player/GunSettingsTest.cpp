/*
 * Holds the hand-written tables for guns, gun families and scopes against the catalogues they must
 * match. Nothing is simulated: each test walks a table and checks that its rows pair up and that
 * their numbers make sense together. A new catalogue entry therefore needs its settings row too,
 * or the size checks fail.
 */
#include <gtest/gtest.h>

#include "game/models/ScopeModels.h"
#include "game/models/WeaponModels.h"
#include "game/player/GunFamilySettings.h"
#include "game/player/GunSettings.h"
#include "game/player/ScopeSettings.h"

namespace {

TEST(GunSettingsTest, EveryCatalogueGunHasPlayableSettings) {
    const auto& catalogue = WeaponModels::ConfigList();
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(GunSettings::All().size(), catalogue.size());
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const WeaponConfig& row = catalogue[i];
        SCOPED_TRACE(row.Name);
        // The inventory holds the guns in catalogue order.
        const GunSettings& gun = GunSettings::All()[i];
        EXPECT_EQ(gun.Id, row.Id);
        EXPECT_EQ(gun.WeaponName, row.Name);
        EXPECT_TRUE(gun.Automatic) << "touch play fires only automatic guns";
        EXPECT_TRUE(gun.AutomaticReloadOnEmpty) << "touch play has no reload button";
        EXPECT_GT(gun.MagazineSize, 0);
        EXPECT_GT(gun.ProjectileImpulse, 0.0f);
        EXPECT_EQ(gun.ShotCount, row.Type == GameEnum::WeaponType::ShotGun ? 6 : 1);
        // Comparing the two truths checks both directions: every sniper rifle has a bolt and no
        // other gun does. The rocket check below works the same way.
        EXPECT_EQ(gun.BoltAction, row.Type == GameEnum::WeaponType::Sniper);
        EXPECT_EQ(gun.Ammunition == GunAmmunition::Rocket, row.Type == GameEnum::WeaponType::Rocket);
        EXPECT_EQ(gun.ScopeCount, static_cast<int>(ScopeModels::ConfigList().size()));
    }
    // The Giant rifles show the scope at position 5.
    EXPECT_GE(GunSettings::Find(14)->ScopeCount, 6);
    EXPECT_GE(GunSettings::Find(15)->ScopeCount, 6);
    // An unknown Id gives a null pointer, so callers have to check before using the result.
    EXPECT_EQ(GunSettings::Find(16), nullptr);
}

TEST(GunSettingsTest, EveryActionCompletesWithinItsClip) {
    for (const GunFamilySettings& f : GunFamilySettings::All()) {
        SCOPED_TRACE(static_cast<int>(f.Family));
        // The magazine has to be filled before the clip ends, with and without a round left in the
        // gun.
        EXPECT_LT(f.ReloadFillAt, f.ReloadLength);
        EXPECT_LT(f.ReloadEmptyFillAt, f.ReloadEmptyLength);
        EXPECT_GT(f.ReloadInsertLength, 0.0f);
        // The Giant bolt routine ends a bolt after 1.35 s anyway; the animation finishes first.
        EXPECT_LT(f.BoltLength, 1.35f);
        EXPECT_GT(f.FireLength, 0.0f);
    }
}

TEST(GunSettingsTest, EveryCatalogueScopeZoomsInAndNarrowsTheSpread) {
    ASSERT_EQ(ScopeSettings::All().size(), ScopeModels::ConfigList().size());
    for (const ScopeConfig& row : ScopeModels::ConfigList()) {
        const ScopeSettings* s = ScopeSettings::Find(row.Id);
        ASSERT_NE(s, nullptr) << row.Id;
        // A multiplier below 1 shrinks the field of view, which is what makes the picture larger.
        EXPECT_LT(s->FieldOfViewMultiplierAim, 1.0f);
        EXPECT_LT(s->MultiplierSpread, 1.0f);
    }
}

}  // namespace
