// The street life of a city level, built by its template as a level file describes it: a junction's
// lights, their crosswalks and pedestrians, a railway's crossing as a train passes, and a manned
// cannon's dial, aim, shot and time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/actors/Cannon.h"
#include "game/actors/CannonWarningCanvas.h"
#include "game/actors/Crosswalk.h"
#include "game/actors/LevelCrossing.h"
#include "game/actors/LevelCrossingController.h"
#include "game/actors/LevelKillAll.h"
#include "game/actors/Pedestrian.h"
#include "game/actors/Railway.h"
#include "game/actors/SpawnerTrigger.h"
#include "game/actors/TrafficLight.h"
#include "game/actors/TrafficLightsControl.h"
#include "game/flow/CityLayout.h"
#include "game/foundation/Tags.h"
#include "game/helicopter/HellicopterController.h"
#include "game/scenes/LevelBuilder.h"
#include "game/sound/SoundLoop.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSetup.h"
#include "game/sound/SoundUtils.h"
#include "game/templates/StreetTemplate.h"
#include "game/ui/CannonPointer_UI.h"
#include "tests/game/actors/ActorsTest.h"
#include "tests/support/ParamName.h"

using engine::GameObject;
using engine::Vector3;

namespace actors_test {
namespace {

engine::Color Lamp(const TrafficLight& light) {
    return light.GetComponent<engine::Renderer>()->sharedMaterials()[1]->GetColor("_EmissionColor");
}

class StreetLife : public ActorsTest {
protected:
    // The highest corner of a wagon's body.
    static float Roof(const engine::Transform& wagon) {
        const auto* box = wagon.GetComponent<engine::BoxCollider>();
        const Vector3 half = box->size() / 2;
        float top = -1e9f;
        for (float x : {-half.x, half.x})
            for (float z : {-half.z, half.z})
                top = std::max(top, wagon.TransformPoint(box->center() + Vector3{x, half.y, z}).y);
        return top;
    }

    template <class Build>
    static auto Built(const char* name, Build&& build) {
        engine::World::ActivationBatch batch;
        return build(*GameObject::Create(name));
    }

    static TrafficLightsData Junction(int pedestrians) {
        TrafficLightsData data;
        data.Name = "Junction";
        TrafficLightData first;
        first.Position = {-4, 0, -4};
        first.Crosswalk.Position = {0, 0, 0};
        first.Crosswalk.CanCross = true;
        first.Crosswalk.Pedestrians = pedestrians;
        TrafficLightData second = first;
        second.Position = {20, 0, -4};
        second.Crosswalk.Position = {24, 0, 0};
        second.Crosswalk.CanCross = false;
        data.FirstLights = {first};
        data.SecondLights = {second};
        return data;
    }
};

// With an interval of 10 s the first group is green from the first frame for 10 s, then red for 10 s,
// and the second group the opposite; each crosswalk flips at every change, from the state the level
// gave it (true for the first light's, false for the second's).
TEST_F(StreetLife, LightsAlternateEveryIntervalAndEachCrosswalkFlipsWithItsLight) {
    auto* control =
        Built("Junction", [](GameObject& g) { return StreetTemplate::BuildTrafficLights(g, Junction(0)); });
    TrafficLight* first = control->firstLights[0].Get();
    TrafficLight* second = control->secondLights[0].Get();
    struct Moment {
        float Seconds;
        bool FirstGreen;
    };
    const Moment moments[] = {{0.05f, true},  {5, true},     {9.9f, true},  {10.1f, false},
                              {19.9f, false}, {20.1f, true}, {30.1f, false}};
    float at = 0;
    for (const Moment& m : moments) {
        Seconds(m.Seconds - at);
        at = m.Seconds;
        EXPECT_EQ(first->isGreen, m.FirstGreen) << "at " << m.Seconds << " s";
        EXPECT_EQ(second->isGreen, !m.FirstGreen) << "at " << m.Seconds << " s";
        EXPECT_EQ(Lamp(*first), m.FirstGreen ? TrafficLightsControl::Green : TrafficLightsControl::Red);
        EXPECT_EQ(Lamp(*second), m.FirstGreen ? TrafficLightsControl::Red : TrafficLightsControl::Green);
        // The first crosswalk started true: its people wait while the first group's traffic runs.
        EXPECT_EQ(first->crosswalk->CanCross, !m.FirstGreen) << "at " << m.Seconds << " s";
        EXPECT_EQ(second->crosswalk->CanCross, m.FirstGreen) << "at " << m.Seconds << " s";
    }
}

TEST_F(StreetLife, ACrosswalkFlipsAtEveryChangeWhateverTheLightsNewState) {
    GameObject* g = GameObject::Create("Light");
    auto* light = g->AddComponent<TrafficLight>();
    auto* walk = GameObject::Create("Crosswalk")->AddComponent<Crosswalk>();
    light->crosswalk = walk;
    const bool states[] = {true, true, false, false, true};
    bool expected = walk->CanCross;
    for (bool green : states) {
        light->lightChange.Invoke(green);
        expected = !expected;
        EXPECT_EQ(walk->CanCross, expected);
    }
}

// The crosswalk counts only "Human" colliders; the last one out clears it and says so once; an exit
// it never saw come in is not corrected.
TEST_F(StreetLife, ACrosswalkCountsItsPedestriansAndReportsTheLastOneLeaving) {
    auto* walk = GameObject::Create("Crosswalk")->AddComponent<Crosswalk>();
    int cleared = 0;
    walk->stateChange += [&](bool state) {
        EXPECT_FALSE(state);
        ++cleared;
    };
    auto collider = [](std::string_view tag) {
        GameObject* g = GameObject::Create(std::string(tag));
        g->SetTag(std::string(tag));
        return g->AddComponent<engine::BoxCollider>();
    };
    engine::Collider* a = collider(Tags::Human);
    engine::Collider* b = collider(Tags::Human);
    engine::Collider* zombie = collider(Tags::Enemy);
    walk->OnTriggerEnter(a);
    walk->OnTriggerEnter(zombie);
    walk->OnTriggerEnter(b);
    EXPECT_TRUE(walk->PedestriansAreCrossing);
    EXPECT_EQ(walk->NumberOfPedestians(), 2);
    walk->OnTriggerExit(a);
    walk->OnTriggerExit(zombie);
    EXPECT_TRUE(walk->PedestriansAreCrossing);
    EXPECT_EQ(cleared, 0);
    walk->OnTriggerExit(b);
    EXPECT_FALSE(walk->PedestriansAreCrossing);
    EXPECT_EQ(cleared, 1);
    walk->OnTriggerExit(a);
    EXPECT_EQ(walk->NumberOfPedestians(), -1);
    EXPECT_EQ(cleared, 1);
}

// The people of a crosswalk wait while it forbids crossing and walk over it, through its trigger,
// while it allows it.
TEST_F(StreetLife, PedestriansCrossOnlyWhileTheirCrosswalkLetsThem) {
    auto* control =
        Built("Junction", [](GameObject& g) { return StreetTemplate::BuildTrafficLights(g, Junction(2)); });
    Crosswalk* waiting = control->firstLights[0]->crosswalk.Get();   // false for the first 10 s
    Crosswalk* walking = control->secondLights[0]->crosswalk.Get();  // true for the first 10 s
    bool everOnWaiting = false, everOnWalking = false, laterOnWaiting = false;
    int cleared = 0;
    walking->stateChange += [&](bool) { ++cleared; };
    // Each body strides while it walks and stands still while it waits.
    std::vector<Pedestrian*> people = control->GetComponentsInChildren<Pedestrian>();
    ASSERT_EQ(people.size(), 4u);
    std::vector<std::set<int>> strides(people.size());
    for (int i = 0; i < 20 * 60; ++i) {
        Frames(1);
        for (size_t p = 0; p < people.size(); ++p) {
            const engine::BakedClip* clip = people[p]->Body->currentClip();
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->name, people[p]->IsWalking() ? "Walk" : "Stand") << "frame " << i;
            if (people[p]->IsWalking())
                strides[p].insert(people[p]->Body->currentFrame());
        }
        if (i < 10 * 60) {
            everOnWaiting = everOnWaiting || waiting->PedestriansAreCrossing;
            everOnWalking = everOnWalking || walking->PedestriansAreCrossing;
        } else {
            laterOnWaiting = laterOnWaiting || waiting->PedestriansAreCrossing;
        }
    }
    EXPECT_FALSE(everOnWaiting);
    EXPECT_TRUE(everOnWalking);
    EXPECT_TRUE(laterOnWaiting);  // the first group's red: now the other crosswalk's people go
    EXPECT_GE(cleared, 1);        // the first ones reached the far kerb
    for (const std::set<int>& frames : strides) EXPECT_GT(frames.size(), 8u);
}

// A junction's one crosswalk at the crossing (48, 48) of a small city, its one passer-by waiting at
// the kerb; the city's navigation mesh is the one they run over.
class Passersby : public StreetLife {
protected:
    void SetUp() override {
        StreetLife::SetUp();
        _city.Seed = 5;
        _city.Columns = 3;
        _city.Rows = 3;
        {
            engine::World::ActivationBatch batch;
            LevelBuilder::BuildCity(nullptr, _city);
        }
        TrafficLightsData data;
        data.Name = "Junction";
        data.TimeInterval = 600;  // its crosswalk keeps them waiting throughout
        TrafficLightData light;
        light.Position = {55, 0, 42.5f};
        light.Crosswalk.Position = {60, 0, 48};
        light.Crosswalk.Pedestrians = 1;
        data.FirstLights = {light};
        auto* control =
            Built("Junction", [&](GameObject& g) { return StreetTemplate::BuildTrafficLights(g, data); });
        _walker = control->GetComponentInChildren<Pedestrian>();
        _kerb = _walker->transform()->position();
    }
    Pedestrian* Walker() const { return _walker.Get(); }
    const Vector3& Kerb() const { return _kerb; }
    bool OnOpenGround() const {
        const Vector3 p = _walker->transform()->position();
        return CityLayout(_city).IsOpenGround(p.x, p.z);
    }
    const char* Clip() const { return _walker->Body->currentClip()->name.c_str(); }

private:
    CityData _city;
    engine::Ref<Pedestrian> _walker;
    Vector3 _kerb;
};

TEST_F(Passersby, TheyRunFromAZombieOrAShotDownTheStreetsAndWalkBackOnceItIsQuiet) {
    struct Danger {
        const char* What;
        std::function<engine::Ref<GameObject>(const Vector3& at)> Make;
    };
    const Danger dangers[] = {
        {"a zombie 5 away",
         [](const Vector3& at) {
             EnemyController* zombie = MakeZombie(at + Vector3{0, 0, 5});
             zombie->Stop(true, false);
             return engine::Ref<GameObject>(zombie->gameObject());
         }},
        {"a shot striking 3 away",
         [](const Vector3& at) {
             GameSession::Current().ShotStruck.Invoke(at + Vector3{2, 0, 2});
             return engine::Ref<GameObject>();
         }},
        {"a blast 10 away",
         [](const Vector3& at) {
             GameSession::Current().Blasted.Invoke(at + Vector3{8, 0, 6}, 1.0f);
             return engine::Ref<GameObject>();
         }},
    };
    for (const Danger& d : dangers) {
        SCOPED_TRACE(d.What);
        Frames(2);
        ASSERT_EQ(Walker()->state(), Pedestrian::State::Waiting);
        engine::Ref<GameObject> zombie = d.Make(Walker()->transform()->position());
        Frames(2);
        EXPECT_EQ(Walker()->state(), Pedestrian::State::Fleeing);
        EXPECT_STREQ(Clip(), "Run");
        // It runs, three times as fast as it walks, and keeps to the streets.
        const Vector3 start = Walker()->transform()->position();
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            ASSERT_TRUE(OnOpenGround()) << "frame " << i;
        }
        EXPECT_GT(Vector3::Distance(start, Walker()->transform()->position()), 3 * Walker()->Speed);
        if (GameObject* z = zombie.Get())
            engine::Destroy(z);
        // Quiet again: it walks back to its kerb and waits there for its light.
        Seconds(Pedestrian::CalmSeconds + 30.0f);
        EXPECT_EQ(Walker()->state(), Pedestrian::State::Waiting);
        EXPECT_LT(Vector3::Distance(Walker()->transform()->position(), Kerb()), 0.2f);
    }
    // A shot striking down the street, a weak blast 10 away and a spark with no strength at its feet
    // leave it be.
    Frames(2);
    const Vector3 at = Walker()->transform()->position();
    GameSession::Current().ShotStruck.Invoke(at + Vector3{0, 0, 20});
    GameSession::Current().Blasted.Invoke(at + Vector3{8, 0, 6}, 0.4f);
    GameSession::Current().Blasted.Invoke(at, 0.0f);
    Frames(2);
    EXPECT_EQ(Walker()->state(), Pedestrian::State::Waiting);
}

TEST_F(Passersby, AZombieThatReachesOneKnocksItDownForGoodAndItIsNoKill) {
    int deaths = 0;
    auto counted =
        GameSession::Listen(GameSession::Current().EnemyDied, [&](const EnemyDeath&) { ++deaths; });
    Frames(2);
    MakeZombie(Walker()->transform()->position() + Vector3{0, 0, 0.5f})->Stop(true, false);
    Frames(1);
    EXPECT_TRUE(Walker()->IsDown());
    Seconds(Pedestrian::FallSeconds + 0.2f);
    // On its back, away from the zombie, and no longer in the way of a shot.
    EXPECT_LT(Walker()->transform()->up().y, 0.1f);
    EXPECT_LT(Walker()->transform()->up().z, -0.9f);
    EXPECT_FALSE(Walker()->GetComponent<engine::Collider>()->enabled());
    Seconds(10.0f);
    EXPECT_TRUE(Walker()->IsDown());
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(Kills(), 0);
}

// A train of three wagons closes the barriers once, as the first wagon reaches the crossing, and
// opens them once, after the third has left; the lamps glow red in between.
TEST_F(StreetLife, AThreeWagonTrainClosesTheBarriersOnceAndOpensThemOnce) {
    LevelCrossingData data;
    data.Wagons = 3;
    data.FirstTrain = 0.5f;
    data.TrainInterval = 600;
    data.RailLength = 120;
    data.TrainSpeed = 20;
    auto* controller =
        Built("Crossing", [&](GameObject& g) { return StreetTemplate::BuildLevelCrossing(g, data); });
    auto* railway = controller->GetComponentInChildren<Railway>(true);
    ASSERT_NE(railway, nullptr);
    ASSERT_EQ(controller->levelCrossings.size(), 2u);
    int closings = 0, openings = 0, cleared = 0, most = 0;
    controller->stateChange += [&](bool state) {
        EXPECT_FALSE(state);
        ++cleared;
    };
    bool open = true;
    std::vector<bool> shown(railway->Wagons.size(), false);
    for (int i = 0; i < 12 * 60; ++i) {
        Frames(1);
        // A wagon comes into view and goes out of it only below the street, in the line's cuttings.
        for (size_t w = 0; w < shown.size(); ++w) {
            engine::Transform* wagon = railway->Wagons[w].Get();
            if (wagon->gameObject()->activeSelf() == shown[w])
                continue;
            shown[w] = !shown[w];
            EXPECT_LT(Roof(*wagon), 0.0f) << "wagon " << w << " frame " << i;
        }
        const bool nowOpen = controller->levelCrossings[0]->IsOpen();
        EXPECT_EQ(controller->levelCrossings[1]->IsOpen(), nowOpen);
        closings += open && !nowOpen;
        openings += !open && nowOpen;
        open = nowOpen;
        most = std::max(most, controller->numberOfWagons);
        const engine::Color lamp =
            controller->levelCrossings[0]->Renderer->sharedMaterials()[2]->GetColor("_EmissionColor");
        EXPECT_EQ(lamp, nowOpen ? engine::Color::black() : LevelCrossingController::Glow) << "frame " << i;
    }
    EXPECT_EQ(railway->TrainsStarted(), 1);
    EXPECT_FALSE(railway->IsRunning());  // gone past the far end
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(cleared, 1);
    EXPECT_GE(most, 2);  // the wagons were in the trigger together
    EXPECT_FALSE(controller->trainCrossing);
    EXPECT_EQ(controller->numberOfWagons, 0);
}

// The street with the game's sound: a silent device, the sound pool and the synthesised clips.
class StreetSound : public StreetLife {
protected:
    void SetUp() override {
        StreetLife::SetUp();
        engine::AudioClip::ClearRegistry();
        engine::AudioDevice::Open({.silent = true});
        SoundSetup::CreateSoundPool(engine::SceneManager::GetActiveScene(), 4);
        SoundSetup::CreateSoundManager();
    }
    void TearDown() override {
        StreetLife::TearDown();
        engine::AudioDevice::Close();
        engine::AudioClip::ClearRegistry();
    }
    static LevelCrossingController* Crossing() {
        LevelCrossingData data;
        data.Wagons = 3;
        data.FirstTrain = 0.5f;
        data.TrainInterval = 600;
        data.RailLength = 120;
        data.TrainSpeed = 20;
        return Built("Crossing", [&](GameObject& g) { return StreetTemplate::BuildLevelCrossing(g, data); });
    }
    static int SoundsOut() {
        return engine::PoolManager::Current()
            .GetPool(PoolUtils::SoundPool)
            ->CountSpawned(SoundManager::SoundPoolTemplate);
    }
};

// The bell rings from the barriers' closing to their opening (give or take its short fade) and the
// train rumbles while it runs, sounding its horn on the way to the crossing.
TEST_F(StreetSound, TheBellRingsWhileTheBarriersAreDownAndTheTrainRumblesWhileItRuns) {
    LevelCrossingController* controller = Crossing();
    auto* railway = controller->GetComponentInChildren<Railway>(true);
    SoundLoop* bell = controller->Bell.Get();
    SoundLoop* rumble = railway->Rumble.Get();
    ASSERT_NE(bell, nullptr);
    ASSERT_NE(rumble, nullptr);
    const float fade = bell->FadeSeconds + 0.05f;
    float sinceChange = 0;
    bool open = true, everRang = false, hornSounded = false;
    for (int i = 0; i < 12 * 60; ++i) {
        Frames(1);
        for (const engine::AudioSource* player : engine::FindObjectsOfType<engine::AudioSource>())
            hornSounded = hornSounded || (player->isPlaying() && player->clip() &&
                                          player->clip()->name() == "sfx_train_horn");
        const bool nowOpen = controller->levelCrossings[0]->IsOpen();
        sinceChange = nowOpen == open ? sinceChange + 1.0f / 60.0f : 0.0f;
        open = nowOpen;
        everRang = everRang || bell->IsAudible();
        if (sinceChange > fade) {
            EXPECT_EQ(bell->IsAudible(), !open) << "frame " << i;
        }
        if (railway->IsRunning()) {
            EXPECT_TRUE(rumble->IsAudible()) << "frame " << i;
        }
    }
    EXPECT_TRUE(everRang);
    EXPECT_FALSE(railway->IsRunning());
    EXPECT_FALSE(rumble->IsAudible());  // faded out after the train
    EXPECT_TRUE(hornSounded);
}

// With the sound switch off a train passes and a cannon charges, fires and bursts in silence: no
// player is taken from the pool, no loop plays, and none of their clips is ever synthesised.
TEST_F(StreetSound, WithTheSoundOffTheStreetMakesNoSoundAndSynthesisesNothing) {
    SoundManager::SoundOff();
    LevelCrossingController* controller = Crossing();
    GameObject::Create("PlayerTimeHandle")->AddComponent<PlayerTimeHandle>();
    GameObject* body = GameObject::Create("Helicopter");
    body->transform()->SetPosition({0, 25, 60});
    GameSession::Current().Helicopter = body->AddComponent<HellicopterController>();
    CannonData data;
    data.TimeFire = 1.0f;
    auto* cannon = Built("Cannon", [&](GameObject& g) { return StreetTemplate::BuildCannon(g, data); });
    auto* railway = controller->GetComponentInChildren<Railway>(true);
    bool closed = false;
    for (int i = 0; i < 8 * 60; ++i) {
        Frames(1);
        closed = closed || !controller->levelCrossings[0]->IsOpen();
        EXPECT_EQ(SoundsOut(), 0) << "frame " << i;
        EXPECT_FALSE(controller->Bell->IsAudible()) << "frame " << i;
        EXPECT_FALSE(railway->Rumble->IsAudible()) << "frame " << i;
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(cannon->IsShoot());
    for (const char* name : {"sfx_cannon_tick", "sfx_cannon_shot", "sfx_shell_burst", "sfx_train_horn",
                             "sfx_crossing_bell_loop", "sfx_train_rumble_loop"})
        EXPECT_FALSE(engine::AudioClip::Find(name)->isMade()) << name;
}

class CannonTest : public StreetLife {
protected:
    void SetUp() override {
        StreetLife::SetUp();
        GameObject::Create("PlayerTimeHandle")->AddComponent<PlayerTimeHandle>();
        GameObject* body = GameObject::Create("Helicopter");
        body->transform()->SetPosition({0, 25, 60});
        helicopter = body->AddComponent<HellicopterController>();
        GameSession::Current().Helicopter = helicopter;
    }
    Cannon* Build(float timeFire) {
        CannonData data;
        data.TimeFire = timeFire;
        data.CrewHealth = 40;
        cannon = Built("Cannon", [&](GameObject& g) { return StreetTemplate::BuildCannon(g, data); });
        return cannon;
    }
    void KillCrew() const {
        EnemyController* crew = cannon->EnemyControlCannon.Get();
        crew->Hurt(1000, crew->transform()->position(), GameEnum::HurtType::Bullet, {},
                   GameEnum::ShootKillType::Body);
    }
    float AimError() const {
        const Vector3 to = helicopter->transform()->position() - cannon->Head->position();
        return Vector3::Angle(cannon->Head->forward(), to);
    }

    HellicopterController* helicopter = nullptr;
    Cannon* cannon = nullptr;
};

// When the crew dies decides whether the cannon ever fires.
struct CrewCase {
    const char* Name;
    float KillAt;  // seconds into the level; negative: never
    bool Fires;
};

class CannonCrew : public CannonTest, public ::testing::WithParamInterface<CrewCase> {};

TEST_P(CannonCrew, TheCannonFiresOnceAtAFullDialOnlyWhileItsCrewLives) {
    const CrewCase& c = GetParam();
    Build(2.0f);
    bool killed = false;
    int shots = 0;
    bool shot = false;
    for (float t = 0; t < 8.0f; t += 1.0f / 60.0f) {
        if (!killed && c.KillAt >= 0 && t >= c.KillAt) {
            KillCrew();
            killed = true;
        }
        Frames(1);
        shots += !shot && cannon->IsShoot();
        shot = cannon->IsShoot();
    }
    EXPECT_TRUE(cannon->CannonWarning->IsCanShoot());  // the dial fills either way
    EXPECT_EQ(shots, c.Fires ? 1 : 0);
    EXPECT_EQ(cannon->Bullet->gameObject()->activeSelf(), false);  // a fired shell has burst
}

INSTANTIATE_TEST_SUITE_P(Crews, CannonCrew,
                         ::testing::Values(CrewCase{"Alive", -1, true}, CrewCase{"DeadAtTheStart", 0, false},
                                           CrewCase{"DeadJustBeforeTheDialIsFull", 1.9f, false},
                                           CrewCase{"DeadAfterTheShot", 3.0f, true}),
                         [](const testing::TestParamInfo<CrewCase>& info) {
                             return engine::test::ParamName(info.param.Name);
                         });

TEST_F(CannonTest, TheHeadFollowsTheHelicopterAtItsTurningSpeedAndStopsWithItsCrew) {
    Build(100.0f);
    Frames(1);
    const float start = AimError();
    ASSERT_GT(start, 20.0f);
    Frames(30);  // half a second
    EXPECT_NEAR(start - AimError(), cannon->TurnSpeed * 0.5f, cannon->TurnSpeed * 0.05f);
    Seconds(4);
    EXPECT_LT(AimError(), 1.0f);
    // The helicopter moves on; the dead crew's gun points where it last did.
    KillCrew();
    const engine::Quaternion held = cannon->Head->rotation();
    helicopter->transform()->SetPosition({40, 25, 10});
    Seconds(1);
    EXPECT_LT(engine::Quaternion::Angle(held, cannon->Head->rotation()), 0.01f);
}

// The shot slows time and locks it so a kill does not speed it up while the shell flies; the shell's
// burst beside the helicopter releases the lock and time comes back to normal.
TEST_F(CannonTest, TheShotSlowsTimeUntilTheShellBurstsBesideTheHelicopter) {
    Build(1.0f);
    while (!cannon->IsShoot() && engine::Time::time() < 3.0f) Frames(1);
    ASSERT_TRUE(cannon->IsShoot());
    Frames(45);
    EXPECT_TRUE(cannon->IsShellFlying());
    EXPECT_TRUE(PlayerTimeHandle::Existing()->IsLockTime());
    EXPECT_NEAR(engine::Time::timeScale(), cannon->ShotTimeScale, 0.05f);
    MakeZombie({30, 0, 30})
        ->Hurt(1000, {30, 1, 30}, GameEnum::HurtType::Bullet, {}, GameEnum::ShootKillType::Body);
    Frames(10);
    EXPECT_NEAR(engine::Time::timeScale(), cannon->ShotTimeScale, 0.05f);
    while (cannon->IsShellFlying() && engine::Time::unscaledTime() < 10.0f) Frames(1);
    EXPECT_FALSE(cannon->IsShellFlying());
    EXPECT_LT(Vector3::Distance(cannon->Bullet->position(), helicopter->transform()->position()), 3.0f);
    EXPECT_FALSE(PlayerTimeHandle::Existing()->IsLockTime());
    Seconds(1);
    EXPECT_NEAR(engine::Time::timeScale(), 1.0f, 0.05f);
}

// The pointer stands at the screen's edge toward a charging cannon out of view, filling with its dial,
// and goes once the cannon is in view or can no longer fire.
TEST_F(CannonTest, APointerAtTheScreensEdgeLeadsToAChargingCannonOutOfView) {
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0, 3, -25});
    GameObject* root = GameObject::Create("CannonPointer");
    auto* ui = root->AddComponent<CannonPointer_UI>();
    GameObject* pointer = GameObject::Create("Pointer", root->transform());
    GameObject* arrow = GameObject::Create("Arrow", pointer->transform());
    ui->Pointer = pointer;
    ui->Arrow = arrow->transform();
    Build(20.0f);
    Seconds(1);
    EXPECT_FALSE(pointer->activeSelf());  // straight ahead
    EXPECT_EQ(ui->Target(), nullptr);

    // Turned 60 degrees to the left the cannon is out of view on the right.
    eye->transform()->SetRotation(engine::Quaternion::Euler(0, -60, 0));
    Seconds(1);
    ASSERT_TRUE(pointer->activeSelf());
    EXPECT_EQ(ui->Target(), cannon);
    const Vector3 at = pointer->transform()->position();
    EXPECT_NEAR(at.x, static_cast<float>(engine::Screen::width()) - ui->EdgeMargin, 1.0f);
    EXPECT_GT(at.y, ui->EdgeMargin);
    EXPECT_LT(at.y, static_cast<float>(engine::Screen::height()) - ui->EdgeMargin);
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 270.0f, 5.0f);  // turned to point right

    // Turned to the right, it is on the left.
    eye->transform()->SetRotation(engine::Quaternion::Euler(0, 60, 0));
    Frames(1);
    EXPECT_NEAR(pointer->transform()->position().x, ui->EdgeMargin, 1.0f);

    KillCrew();
    Frames(1);
    EXPECT_FALSE(pointer->activeSelf());
}

// The crew is one of the level's zombies: a kill-all level counts it with the spawners' zombies.
TEST_F(CannonTest, AKillAllLevelCountsEveryCannonsCrew) {
    LevelManager* level = OpenLevel();
    level->GameChildType = GameEnum::GameChildType::KillAll;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<SpawnerTrigger>();
    spawner->NumberSpawn = 2;
    Build(100.0f);
    auto* script = GameObject::Create("LevelKillAll")->AddComponent<LevelKillAll>();
    Frames(1);
    EXPECT_EQ(script->TotalEnemies(), 3);
    KillCrew();
    EXPECT_EQ(script->TotalEnemies(), 2);
}

TEST_F(CannonTest, NothingFiresAfterTheLevelHasEnded) {
    Build(1.0f);
    GameSession::Current().IsEndGame = true;
    Seconds(3);
    EXPECT_TRUE(cannon->CannonWarning->IsCanShoot());
    EXPECT_FALSE(cannon->IsShoot());
}

}  // namespace
}  // namespace actors_test
