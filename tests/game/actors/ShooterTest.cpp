// The armed enemies of an ace level: their dials, their shot at the player with the bullet camera and
// the player's fall, their deaths, and the ace level script and panel they report to.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/actors/EnemyShooterController.h"
#include "game/actors/EnemyShootingProgressCanvas.h"
#include "game/actors/GirlAce.h"
#include "game/actors/LevelAce.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/CameraRigManager.h"
#include "game/player/Character.h"
#include "game/templates/AceModeTemplate.h"
#include "game/templates/CameraRigTemplate.h"
#include "game/templates/PlayerRigTemplate.h"
#include "game/templates/SceneKit.h"
#include "game/templates/ShooterTemplate.h"
#include "game/ui/AceMode.h"
#include "tests/game/actors/ActorsTest.h"

using engine::GameObject;
using engine::Vector3;

namespace actors_test {
namespace {

// Builds an ace level by hand and plays it frame by frame to check how the shooters, their dials,
// the girls, the level script and the player affect each other. The fixture first puts up the
// helicopter, player rig, cameras and panel; OpenAceLevel then adds groups of shooters, each tied
// to a girl, and runs one frame. Activating a group starts its dials, and a full dial leads to a
// shot and a loss, while killing a group frees its girl and counts toward the win. Tests reach the
// actors through the shared girls and shooters lists.
constexpr float Frame = 1.0f / 60.0f;
constexpr float LevelSpeed = 5.0f;

class Shooter : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        // The helicopter on a path, the player's rig in it, the cameras and the ace panel.
        GameObject* body = GameObject::Create("Helicopter");
        body->transform()->SetPosition({0, 12, 0});
        helicopter = body->AddComponent<HellicopterController>();
        helicopter->Follow = body->AddComponent<engine::SplineFollower>();
        GameObject* rig = GameObject::Create("Player", body->transform());
        PlayerRigTemplate::Build(*rig);
        // The arms are looked up by their path inside the rig, so the template has to build the
        // rig before this line.
        helicopter->Player = rig->transform()->Find("CameraWorld/Arms")->gameObject();
        helicopter->PlayerRig = rig;
        auto* path = GameObject::Create("Path")->AddComponent<engine::SplinePath>();
        path->SetPoints({{0, 12, 0}, {0, 12, 100}}, false);
        helicopter->SetConfigByPath(path, LevelSpeed, {}, false);
        GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
        CameraRigTemplate::Build(*canvas->transform());
        mode = AceModeTemplate::Build(*canvas->transform());
        GameManager::Instance();
    }

    // The ace level with one girl per group, in order, each group of shooters in a row before her.
    LevelAce* OpenAceLevel(const std::vector<int>& groups, float timeShoot = 2.0f) {
        {
            // The batch spans all the wiring. TimeShoot, EnemyGroupList and GirlList are filled in
            // after their components have been added, and the scope closes before the first frame
            // runs.
            engine::World::ActivationBatch batch;
            for (size_t g = 0; g < groups.size(); ++g) {
                auto* girl = static_cast<GirlAce*>(MakeGirl(GirlTemplate::Kind::Ace, {-10, 0, 30.0f * g}));
                for (int i = 0; i < groups[g]; ++i) {
                    GameObject* s = GameObject::Create("Shooter");
                    // Groups stand 30 apart and shooters within a group 2 apart: the second
                    // shooter of group 1 is at z = 30 + 2 = 32.
                    s->transform()->SetPosition({-8, 0, 30.0f * g + 2.0f * i});
                    ShooterTemplate::Build(*s);
                    auto* shooter = s->GetComponent<EnemyShooterController>();
                    shooter->TimeShoot = timeShoot;
                    girl->EnemyGroupList.emplace_back(shooter);
                    // The list is flat across groups, and an empty group adds nothing to it. For
                    // {1, 2, 1} the groups hold indices 0, then 1 and 2, then 3; for {1, 0, 1}
                    // index 1 already belongs to the third group.
                    shooters.push_back(shooter);
                }
                girls.push_back(girl);
            }
            LevelManager* level = OpenLevel();
            level->GameChildType = GameEnum::GameChildType::Ace;
            ace = level->gameObject()->AddComponent<LevelAce>();
            for (GirlAce* girl : girls) ace->GirlList.emplace_back(girl);
        }
        Frames(1);
        return ace;
    }
    static EnemyShootingProgressCanvas* Dial(EnemyShooterController* s) { return s->EnemyWarning.Get(); }
    static void Kill(EnemyShooterController* s, GameEnum::HurtType how = GameEnum::HurtType::Bullet) {
        const Vector3 at = s->transform()->position() + Vector3{0, 1, 0};
        // A bullet passes a zero vector here, while the other kinds of hit pass a point 2 units to
        // the side of the one struck.
        s->Hurt(1000, at, how, how == GameEnum::HurtType::Bullet ? Vector3{} : at + Vector3{2, 0, 0},
                GameEnum::ShootKillType::Body);
    }
    // Waits on the scaled game clock, so slow motion makes it run more frames: at a scale of 0.1,
    // one game second takes about 600 frames instead of 60. With the scale at zero it would not
    // return.
    static void GameSeconds(float seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < until) Frames(1);
    }
    static int Shots(const std::vector<EnemyShooterController*>& group) {
        int n = 0;
        for (auto* s : group) n += s->IsShoot() ? 1 : 0;
        return n;
    }
    // The end flag is set by a win as well as by a loss, so the logged event is what tells them
    // apart. Won() is the same flag without that event.
    static bool Lost() { return GameManager::IsEndGame && EventsNamed("Rescue_Die_") > 0; }
    static bool Won() { return GameManager::IsEndGame && EventsNamed("Rescue_Die_") == 0; }

    HellicopterController* helicopter = nullptr;
    AceMode* mode = nullptr;
    LevelAce* ace = nullptr;
    std::vector<GirlAce*> girls;
    std::vector<EnemyShooterController*> shooters;
};

TEST_F(Shooter, EachDialDrawsItsTimeBetweenTimeShootAndThreeSecondsMore) {
    OpenAceLevel({4, 4, 4, 4});
    // Both start outside the allowed range of 2 to 5, so the first draw replaces them.
    float lo = 10, hi = 0;
    for (auto* s : shooters) {
        const float t = Dial(s)->TimeShoot();
        EXPECT_GE(t, 2.0f);
        EXPECT_LE(t, 5.0f);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    EXPECT_GT(hi - lo, 1.0f) << "the times are drawn, not fixed";
    for (auto* s : shooters) EXPECT_FALSE(Dial(s)->Icon->activeSelf()) << "idle until told to aim";
}

TEST_F(Shooter, SlowMotionStretchesTheDialInRealTime) {
    OpenAceLevel({1});
    EnemyShootingProgressCanvas* dial = Dial(shooters[0]);
    PlayerTimeHandle::Instance()->LockTimeScale(false);
    PlayerTimeHandle::Instance()->SlowMotion(0.5f);
    Frames(60);  // the scale has eased to about a half
    // The dial starts only after the scale has settled, so its whole run happens at about half
    // speed and the two clocks can be compared.
    ace->EnemyGroupActive(0);
    const double gameStart = engine::Time::timeAsDouble();
    const double realStart = engine::Time::unscaledTimeAsDouble();
    while (!dial->IsCanShoot()) Frames(1);
    const double game = engine::Time::timeAsDouble() - gameStart;
    const double real = engine::Time::unscaledTimeAsDouble() - realStart;
    EXPECT_NEAR(game, dial->TimeShoot(), 0.05);
    // At half speed a 3 s dial needs about 6 s of real time. The factor 1.8 asks for 5.4 s, which
    // leaves room for a scale that is not exactly a half.
    EXPECT_GT(real, 1.8 * dial->TimeShoot());
    EXPECT_FLOAT_EQ(dial->Progress(), 1.0f);
}

TEST_F(Shooter, AShooterWhoseDialFillsKillsThePlayerWithTheBulletCameraAndTheFall) {
    OpenAceLevel({2});
    ace->EnemyGroupActive(0);
    Frames(1);
    EXPECT_TRUE(Dial(shooters[0])->Icon->activeSelf());
    while (Shots(shooters) == 0) Frames(1);
    Character* player = GameManager::Player.Get();
    EXPECT_TRUE(player->IsDeath());
    EXPECT_TRUE(player->IsStopFire());
    EXPECT_TRUE(ace->IsLose());
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), 0.1f);
    CameraRigManager* cameras = CameraRigManager::Instance();
    EXPECT_TRUE(cameras->CameraBullet->gameObject()->activeSelf());
    // The dial times are random, so either of the two may have fired first.
    EnemyShooterController* shot = shooters[0]->IsShoot() ? shooters[0] : shooters[1];
    EXPECT_TRUE(shot->Bullet->gameObject()->activeSelf());
    EXPECT_EQ(cameras->CameraBullet->follow(), shot->Bullet.Get());

    GameSeconds(0.6f);
    EXPECT_FALSE(cameras->CameraBullet->gameObject()->activeSelf()) << "the view is back in the cabin";
    EXPECT_FALSE(Lost());
    // The bullet reaches the player 1.3 s after the shot, then the view tips over for 0.5 s.
    GameSeconds(0.8f);
    EXPECT_FALSE(shot->Bullet->gameObject()->activeSelf());
    // The waits add up to 0.6 + 0.8 + 0.6 = 2.0 s after the shot, past the 1.3 + 0.5 = 1.8 s that
    // the bullet and the fall take together.
    GameSeconds(0.6f);
    EXPECT_NEAR(engine::Quaternion::Angle(helicopter->PlayerRig->transform()->localRotation(),
                                          engine::Quaternion::Euler(-56.63f, -90.0f, 0.0f)),
                0.0f, 0.05f);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(Shots(shooters), 1);
}

TEST_F(Shooter, KillingTheLastShooterAFrameBeforeHisDialFillsPreventsTheShot) {
    OpenAceLevel({1});
    EnemyShooterController* shooter = shooters[0];
    EnemyShootingProgressCanvas* dial = Dial(shooter);
    ace->EnemyGroupActive(0);
    // Stop while one more frame of aiming would fill the dial.
    while ((1.0f - dial->Progress()) * dial->TimeShoot() > Frame) Frames(1);
    ASSERT_FALSE(dial->IsCanShoot());
    Kill(shooter);
    // A dead enemy leaves the scene two seconds after it falls: ask him before that.
    GameSeconds(1.5f);
    EXPECT_FALSE(shooter->IsShoot());
    // Together with the wait above this makes 6 s, longer than the longest dial of 5 s, so a shot
    // that was merely late would show up here.
    GameSeconds(4.5f);
    EXPECT_FALSE(GameManager::Player->IsDeath());
    EXPECT_TRUE(Won()) << "the only group is dead";
}

TEST_F(Shooter, TwoDialsFillingInTheSameFrameGiveOneShotAndOneLoss) {
    OpenAceLevel({2});
    EnemyShootingProgressCanvas* a = Dial(shooters[0]);
    EnemyShootingProgressCanvas* b = Dial(shooters[1]);
    // The slower dial starts first, the other as many frames later as it is shorter.
    auto frames = [](float t) { return static_cast<int>(t / Frame) + 1; };
    EnemyShooterController* first = a->TimeShoot() >= b->TimeShoot() ? shooters[0] : shooters[1];
    EnemyShooterController* second = first == shooters[0] ? shooters[1] : shooters[0];
    // The shooters are started one by one instead of through EnemyGroupActive, which would leave
    // no way to offset their dials.
    first->ActiveShoot();
    // Times of 3.01 s and 2.51 s need 181 and 151 frames, so the longer dial gets a lead of 30
    // frames.
    Frames(std::abs(frames(a->TimeShoot()) - frames(b->TimeShoot())));
    second->ActiveShoot();
    while (!a->IsCanShoot() && !b->IsCanShoot()) Frames(1);
    ASSERT_TRUE(a->IsCanShoot() && b->IsCanShoot()) << "both dials fill in one frame";
    Frames(1);
    GameSeconds(3.0f);
    EXPECT_EQ(Shots(shooters), 1);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(EventsNamed("Rescue_Die_"), 1) << "one loss";
}

TEST_F(Shooter, AGrenadeKillCountsForTheGirlTheKillsAndTheKillTimeEffect) {
    OpenAceLevel({2});
    ace->EnemyGroupActive(0);
    Frames(5);
    Kill(shooters[0], GameEnum::HurtType::Grenade);
    EXPECT_TRUE(shooters[0]->IsDeath());
    // This counts the enemies still alive in her group: it falls from 2 to 1 here and to 0 with
    // the gas kill below, which frees her.
    EXPECT_EQ(girls[0]->GetTotalEnemies(), 1);
    EXPECT_EQ(Kills(), 1);
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), 0.4f);
    Kill(shooters[0]);
    EXPECT_EQ(Kills(), 1) << "a dead shooter ignores later hits";
    GameSeconds(0.65f);
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), 1.0f);
    Kill(shooters[1], GameEnum::HurtType::Gas);
    EXPECT_EQ(girls[0]->GetTotalEnemies(), 0);
    EXPECT_EQ(Kills(), 2);
    EXPECT_EQ(ace->IndexSuccess(), 1);
}

TEST_F(Shooter, ThreeGirlsShowThreeOfFiveSlotsAndEachStageMarksItsWay) {
    OpenAceLevel({1, 0, 1});
    ASSERT_EQ(mode->StageList.size(), 5u);
    int slots = 0;
    for (const auto& marker : mode->StageList)
        slots += marker->transform()->parent()->gameObject()->activeSelf();
    EXPECT_EQ(slots, 3);
    EXPECT_EQ(mode->StageCount(), 0);
    // The argument is a number of stages, not an index: 2 lights the markers at indices 0 and 1
    // and leaves index 2 dark.
    mode->StageComplete(2);
    EXPECT_EQ(mode->StageCount(), 2);
    EXPECT_TRUE(mode->StageList[1]->activeSelf());
    EXPECT_FALSE(mode->StageList[2]->activeSelf());
}

TEST_F(Shooter, AnEmptyGroupFliesOnAtOnceAndMarksItsStage) {
    OpenAceLevel({1, 0, 1});
    helicopter->Follow->FollowSpeed = 0;  // held at the second girl's stop
    ace->EnemyGroupActive(1);
    // The speed was zeroed above so that this can only pass if activating the empty group sets it
    // again.
    EXPECT_FLOAT_EQ(helicopter->Follow->FollowSpeed, LevelSpeed);
    EXPECT_EQ(mode->StageCount(), 2);
    EXPECT_FALSE(Dial(shooters[1])->IsActiveShoot()) << "the next group waits for its own stage";
    EXPECT_EQ(ace->IndexSuccess(), 1) << "she is free";
    ace->EnemyGroupActive(1);
    EXPECT_EQ(ace->IndexSuccess(), 1) << "a girl counts once";
}

TEST_F(Shooter, ALevelWithAnEmptyGroupIsWonAndAGroupKilledBeforeItsStageCountsOnce) {
    OpenAceLevel({1, 0, 1});
    ace->EnemyGroupActive(0);
    Kill(shooters[0]);
    ace->EnemyGroupActive(1);
    Kill(shooters[1]);  // the last group, shot before the helicopter gets there
    // One girl is freed by each of three routes: her group killed after its stage began, an empty
    // group reached, and a group killed before its stage. Activating that last group afterwards
    // must not add a fourth.
    EXPECT_EQ(ace->IndexSuccess(), 3);
    ace->EnemyGroupActive(2);
    EXPECT_EQ(ace->IndexSuccess(), 3);
    GameSeconds(5.0f);
    EXPECT_TRUE(Won());
}

TEST_F(Shooter, ThreeGroupsWinOnTheThirdAndNotAfterALoss) {
    OpenAceLevel({1, 2, 1});
    Kill(shooters[0]);
    Kill(shooters[1]);
    Kill(shooters[2]);
    GameSeconds(5.0f);
    EXPECT_EQ(ace->IndexSuccess(), 2);
    EXPECT_FALSE(GameManager::IsEndGame) << "two of three girls freed";
    // The loss is declared directly, with no shot or fall, so IsEndGame stays false and the checks
    // below see only how the level script treats a later kill.
    ace->Lose();
    helicopter->Follow->FollowSpeed = 0;
    Kill(shooters[3]);
    GameSeconds(5.0f);
    EXPECT_EQ(ace->IndexSuccess(), 2);
    EXPECT_FLOAT_EQ(helicopter->Follow->FollowSpeed, 0.0f) << "a lost level does not fly on";
    EXPECT_FALSE(GameManager::IsEndGame);
}

}  // namespace
}  // namespace actors_test
