/*
 * Flies a helicopter through a simulated level and checks its position, seats, speed and the
 * timing of a loss. The base fixture builds the helicopter with its follower, body and hostage
 * seats; each test adds a level whose sub-mode and settings steer the flight. Flights either
 * follow a spline path or move directly, and FinishFlying replaces them with a timed departure.
 * The crash fixture adds explosions and time control, then follows Death and PlayerDeath until the
 * lose popup shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"
#include "game/helicopter/HelicopterTrigger.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/CameraRigManager.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/ui/GameManager.h"
#include "game/ui/PopupLose.h"
#include "tests/game/ui/GameSceneTest.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using GameEnum::GameChildType;
using GameEnum::HelicopterFinishDirection;
using GameEnum::HelicopterMoveType;

namespace {

class HelicopterTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        GameObject* body = GameObject::Create("Helicopter");
        body->transform()->SetPosition({10, 50, -20});
        follower = body->AddComponent<engine::SplineFollower>();
        // The body starts kinematic so that physics leaves it alone and the flight code decides
        // where it is; Death later switches this off.
        body->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        helicopter = body->AddComponent<HellicopterController>();
        helicopter->Follow = follower;
        helicopter->Player = GameObject::Create("Player", body->transform());
        helicopter->KissPanel = GameObject::Create("KissPanel");
        helicopter->KissPanel->SetActive(false);
        helicopter->TargetPoint = GameObject::Create("TargetPoint", body->transform())->transform();
        // A seat's index is matched against the girl's Id, so these three seats serve Ids 0 to 2.
        // They start hidden, so an active seat later shows that someone was seated.
        for (int i = 0; i < 3; ++i) {
            GameObject* seat = GameObject::Create("Hostage", body->transform());
            seat->SetActive(false);
            helicopter->HostageList.emplace_back(seat);
        }
        GameManager::Helicopter = helicopter;
    }

    // A level of that sub-mode, with a girl of `girlId` (none when negative).
    LevelManager* Level(GameChildType type, int girlId = -1) {
        if (girlId >= 0)
            GameObject::Create("Girl")->AddComponent<GirBase>()->Id = girlId;
        auto* level = GameObject::Create("Level_1")->AddComponent<LevelManager>();
        level->GameChildType = type;
        return level;
    }

    // Builds a level path at height 20 running along +z from the origin, with its middle point
    // halfway.
    static engine::SplinePath* StraightPath(float length) {
        auto* path = GameObject::Create("Path")->AddComponent<engine::SplinePath>();
        path->SetPoints({{0, 20, 0}, {0, 20, length / 2}, {0, 20, length}});
        return path;
    }

    engine::SplineFollower* follower = nullptr;
    HellicopterController* helicopter = nullptr;
};

TEST_F(HelicopterTest, FinishingFlightGoesDownOneHundredOverSixtySecondsWithTheHostageSeated) {
    LevelManager* level = Level(GameChildType::Hostage, 2);
    // YA means -100 on y, so the flight runs from the fixture's y 50 down to -50 while x and z
    // stay at 10 and -20.
    level->FinishDir = HelicopterFinishDirection::YA;
    level->HelicopterRotation = {0, 45, 0};
    auto* rig = GameObject::Create("CameraRig")->AddComponent<CameraRigManager>();
    rig->CameraHelicopter = GameObject::Create("CameraHelicopter")->AddComponent<engine::VirtualCamera>();
    rig->CameraHelicopter->gameObject()->SetActive(false);
    Frames(1);

    helicopter->FinishFlying();
    EXPECT_TRUE(helicopter->KissPanel->activeSelf());
    EXPECT_FALSE(helicopter->Player->activeSelf());
    EXPECT_FALSE(follower->enabled());
    // The girl's Id 2 selects the third seat; the first one is checked to stay hidden.
    EXPECT_TRUE(helicopter->HostageList[2]->activeSelf());
    EXPECT_FALSE(helicopter->HostageList[0]->activeSelf());
    EXPECT_TRUE(rig->CameraHelicopter->gameObject()->activeSelf());
    EXPECT_EQ(rig->CameraHelicopter->follow(), helicopter->transform());
    // The angle between the two rotations is compared, not their components, because a quaternion
    // and its negation describe the same turn.
    EXPECT_NEAR(
        engine::Quaternion::Angle(helicopter->transform()->rotation(), engine::Quaternion::Euler(0, 45, 0)),
        0.0f, 0.01f);

    GameSeconds(58.0f);
    const Vector3 late = helicopter->transform()->position();
    // These bounds accept a range of speed curves: by 58 seconds the helicopter must have passed y
    // 0 but not yet have arrived at -50.
    EXPECT_LT(late.y, 0.0f);
    EXPECT_GT(late.y, -49.95f) << "still on its way two seconds before the end";
    // The total becomes 60.1 seconds, a small margin past the 60-second flight.
    GameSeconds(2.1f);
    const Vector3 end = helicopter->transform()->position();
    EXPECT_NEAR(end.y, -50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(end.x, 10.0f);
    EXPECT_FLOAT_EQ(end.z, -20.0f);
}

TEST_F(HelicopterTest, BossFinishFliesAwayWithoutSeatingAnyone) {
    LevelManager* level = Level(GameChildType::Boss, 1);
    level->FinishDir = HelicopterFinishDirection::X;
    // The boss sub-mode does not apply this rotation, and the last check expects the helicopter to
    // remain unrotated. The hostage test above, in contrast, expects the level's rotation to be
    // taken over.
    level->HelicopterRotation = {0, 90, 0};
    Frames(1);
    helicopter->FinishFlying();
    GameSeconds(60.1f);
    // The start at x 10 plus the offset of 100 along x gives 110.
    EXPECT_NEAR(helicopter->transform()->position().x, 110.0f, 1e-3f);
    for (const auto& seat : helicopter->HostageList) EXPECT_FALSE(seat->activeSelf());
    EXPECT_NEAR(
        engine::Quaternion::Angle(helicopter->transform()->rotation(), engine::Quaternion::identity()), 0.0f,
        0.01f);
}

TEST_F(HelicopterTest, AGirlIdOutsideTheSeatsSeatsNoOne) {
    // Id 7 lies past the last seat index, 2. FinishFlying has to treat that as nobody to seat
    // instead of indexing the list with it.
    Level(GameChildType::Hostage, 7);
    Frames(1);
    helicopter->FinishFlying();
    for (const auto& seat : helicopter->HostageList) EXPECT_FALSE(seat->activeSelf());
}

TEST_F(HelicopterTest, DirectFlightStartsAtItsPointAndFliesAlongItsOwnLeft) {
    LevelManager* level = Level(GameChildType::Boss);
    level->HelicopterMoveType = HelicopterMoveType::Transform;
    Frames(1);
    helicopter->SetConfigByTransform(6.0f, {0, 90, 0});
    // Direct flight moves the helicopter to its own starting point, whatever position it had; the
    // fixture left it at (10, 50, -20).
    EXPECT_EQ(helicopter->transform()->position(), Vector3(45, 15, 0));
    // The follower's removal is checked after a frame, once the destruction has gone through.
    Frames(1);
    EXPECT_FALSE(helicopter->gameObject()->GetComponent<engine::SplineFollower>())
        << "the follower is removed";

    const Vector3 start = helicopter->transform()->position();
    const double t0 = Time::timeAsDouble();
    GameSeconds(2.0f);
    // Time is stepped in whole frames, so the distance is worked out from the time that really
    // passed instead of an assumed 2 seconds. At speed 6 it comes to about 12 units.
    const float flown = static_cast<float>(Time::timeAsDouble() - t0) * 6.0f;
    const Vector3 left = engine::Quaternion::Euler(0, 90, 0) * Vector3::left();
    const Vector3 moved = helicopter->transform()->position() - start;
    EXPECT_NEAR(Vector3::Distance(moved, left * flown), 0.0f, 1e-3f);
    EXPECT_NEAR(moved.z, flown, 1e-3f) << "yawed 90 degrees, its left is world +z";
}

TEST_F(HelicopterTest, PathFlightOnlyMovesOnThePathAndSpeedTriggersRetuneIt) {
    LevelManager* level = Level(GameChildType::Hostage);
    level->HelicopterMoveType = HelicopterMoveType::FollowPath;
    Frames(1);
    helicopter->SetConfigByPath(StraightPath(100), 5.0f, {0, 0, 0}, false);
    // The helicopter is put at the start of the path straight away, before any further frame runs.
    EXPECT_EQ(helicopter->transform()->position(), Vector3(0, 20, 0));
    EXPECT_FLOAT_EQ(follower->FollowSpeed, 5.0f);

    auto* trigger = GameObject::Create("HelicopterTrigger")->AddComponent<HelicopterTrigger>();
    // A trigger speed of 0 reaches the follower as 0. SetSpeed below behaves differently with a
    // speed that is not positive: -3 falls back to the 5 given to SetConfigByPath.
    trigger->Speed = 0.0f;
    trigger->OnCross();
    EXPECT_FLOAT_EQ(follower->FollowSpeed, 0.0f) << "a trigger of speed 0 holds the helicopter";
    const Vector3 held = helicopter->transform()->position();
    GameSeconds(1.0f);
    EXPECT_EQ(helicopter->transform()->position(), held);

    // After the stop, flight resumes with the level's speed, so the 0 set by the trigger must not
    // have overwritten it.
    helicopter->ContinueFlying();
    EXPECT_FLOAT_EQ(follower->FollowSpeed, 5.0f);
    helicopter->SetSpeed(-3.0f);
    EXPECT_FLOAT_EQ(follower->FollowSpeed, 5.0f) << "a speed of 0 or less restores the level's";
    helicopter->SetSpeed(8.0f);
    EXPECT_FLOAT_EQ(follower->FollowSpeed, 8.0f);
}

class HelicopterCrashTest : public HelicopterTest {
protected:
    void SetUp() override {
        // The base setup has to run first, because the explosions are attached to the helicopter
        // it creates.
        HelicopterTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            GameObject* fx = GameObject::Create("Explosion", helicopter->transform());
            fx->SetActive(false);
            helicopter->ExplosionDeathList.emplace_back(fx);
        }
        GameObject::Create("PlayerTimeHandle")->AddComponent<PlayerTimeHandle>();
        Level(GameChildType::Boss);
        EndOfLevel();
        Frames(1);
    }
};

TEST_F(HelicopterCrashTest, ExplosionsEveryHalfSecondOfGameTimeAndTheLossTwoSecondsAfter) {
    const double crash = Time::timeAsDouble();
    helicopter->Death();
    EXPECT_TRUE(helicopter->IsDeath());
    EXPECT_FALSE(helicopter->Player->activeSelf());
    // With the body no longer kinematic, physics takes over the wreck.
    EXPECT_FALSE(helicopter->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(helicopter->ExplosionDeathList[0]->activeSelf()) << "the first explosion at once";

    // A value of -1 marks an explosion not seen yet. The loop writes each time once, on the first
    // frame where the object is active, and index 0 is filled in here because it was already
    // checked above.
    std::vector<double> shown(3, -1.0);
    shown[0] = 0.0;
    double lost = -1.0;
    bool slowed = false;
    // The loop is bounded by game time and not by a frame count, since slowed time makes each
    // frame advance the clock by less.
    while (Time::timeAsDouble() - crash < 3.0) {
        Frames(1);
        slowed = slowed || Time::timeScale() < 0.9f;
        const double at = Time::timeAsDouble() - crash;
        for (size_t i = 1; i < shown.size(); ++i)
            if (shown[i] < 0 && helicopter->ExplosionDeathList[i]->activeSelf())
                shown[i] = at;
        if (lost < 0 && PopupLose::Instance()->IsShow())
            lost = at;
    }
    EXPECT_TRUE(slowed) << "the crash slows time";
    // Each wait ends within one (slowed) frame of game time after it is due.
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(shown[1], 0.5, frame);
    EXPECT_NEAR(shown[2], 1.0, frame);
    // The tolerance alone would also accept an early explosion, so this separately requires the
    // full half second to have passed.
    EXPECT_GE(shown[1], 0.5);
    EXPECT_NEAR(lost, 2.0, frame);
    EXPECT_GE(lost, 2.0);
}

TEST_F(HelicopterCrashTest, ASecondCrashIsIgnoredAndACrashedHelicopterStopsItsStraightFlight) {
    // The fixture's level is already in the scene, so it is switched to direct flight before the
    // speed is configured.
    LevelManager::Existing()->HelicopterMoveType = HelicopterMoveType::Transform;
    helicopter->SetConfigByTransform(10.0f, {0, 0, 0});
    Frames(2);
    helicopter->Death();
    helicopter->Death();
    // Death has released the body to physics, and falling would hide what is being measured. Once
    // it is held again, any movement must come from the straight flight, which at speed 10 would
    // cover about 10 units in the next second.
    helicopter->GetComponent<engine::Rigidbody>()->SetKinematic(true);  // hold it for the measurement
    const Vector3 at = helicopter->transform()->position();
    GameSeconds(1.0f);
    EXPECT_EQ(helicopter->transform()->position(), at);
    // Together with the second above this makes 2.5 seconds since the crash, past the 2-second
    // wait before the loss.
    GameSeconds(1.5f);
    EXPECT_TRUE(PopupLose::Instance()->IsShow());
}

TEST_F(HelicopterCrashTest, ThePlayersDeathTipsTheRigOverThenLoses) {
    helicopter->PlayerDeath();
    // The two checks bracket the loss: it has not shown at about 0.25 seconds and has shown by
    // about 0.55, when the player object must also have reached its tipped rotation.
    GameSeconds(0.25f);
    EXPECT_FALSE(PopupLose::Instance()->IsShow());
    GameSeconds(0.3f);
    EXPECT_NEAR(engine::Quaternion::Angle(helicopter->Player->transform()->rotation(),
                                          engine::Quaternion::Euler(-56.63f, -90.0f, 0.0f)),
                0.0f, 0.05f);
    EXPECT_TRUE(PopupLose::Instance()->IsShow());
}

}  // namespace
