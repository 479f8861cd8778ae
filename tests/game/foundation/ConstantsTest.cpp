/*
 * Pins three small pieces of shared game data: the text ToString gives for enum values, one pool
 * template name, and the game address with its setter. The enum checks sample a value or two for
 * each type tested. The address test changes state that outlives it, so it puts the default back
 * at the end.
 */
#include <gtest/gtest.h>

#include "game/foundation/Constants.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/PoolConstants.h"

// The automation driver answers enumerations by these names.
TEST(GameEnum, NamesFollowTheValues) {
    using namespace GameEnum;
    EXPECT_EQ(ToString(GameType::Rescue), "Rescue");
    EXPECT_EQ(ToString(GameType::Matrix), "Matrix");
    EXPECT_EQ(ToString(GameChildType::KillAll), "KillAll");
    EXPECT_EQ(ToString(GameChildType::Giant), "Giant");
    EXPECT_EQ(ToString(WeaponType::ShotGun), "ShotGun");
    EXPECT_EQ(ToString(HurtType::Gas), "Gas");
    EXPECT_EQ(ToString(ShootKillType::HeadShot), "HeadShot");
    EXPECT_EQ(ToString(SpawnEnemyType::Giant), "Giant");
    EXPECT_EQ(ToString(SpawnTriggerType::ByTimeDelay), "ByTimeDelay");
    EXPECT_EQ(ToString(HelicopterMoveType::Transform), "Transform");
    EXPECT_EQ(ToString(HelicopterFinishDirection::ZA), "ZA");
    EXPECT_EQ(ToString(FloatTextType::KillEnemy), "KillEnemy");
    EXPECT_EQ(ToString(EnviromentType::Matrix), "Matrix");
    EXPECT_EQ(ToString(NotifyType::Helicopter), "Helicopter");
    // Values outside the enum, here 3 and -1, give empty text, so a caller must be ready for a
    // blank name.
    EXPECT_EQ(ToString(static_cast<GameType>(3)), "");
    EXPECT_EQ(ToString(static_cast<HelicopterFinishDirection>(-1)), "");
}

TEST(PoolConstants, BuildingExplosionUsesTheNukeTemplate) {
    EXPECT_EQ(PoolConstants::FX_Building_Explosion, "FX_Explosion_Nuke");
}

TEST(Constants, GameUrlIsTheStorePageUntilSettingsGiveAnother) {
    EXPECT_EQ(Constants::GameUrl(), Constants::DefaultGameUrl);
    Constants::SetGameUrl("https://example.org/rotorfall");
    Constants::SetGameUrl("");
    EXPECT_EQ(Constants::GameUrl(), "https://example.org/rotorfall") << "an empty setting keeps the address";
    // The address is shared beyond this test, so it goes back to the default for whatever runs
    // next.
    Constants::SetGameUrl(Constants::DefaultGameUrl);
}
