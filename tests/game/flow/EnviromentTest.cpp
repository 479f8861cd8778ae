// The environment looks: each set, and the one the first frame of a scene chooses.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/flow/EnviromentManager.h"
#include "game/flow/TimeOfDayLook.h"
#include "tests/game/support/FlowTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSettings;
using GameEnum::EnviromentType;
using GameEnum::GameType;

// Checks how an EnviromentManager turns a set into render settings and light, and how a time of
// day grades that result. Manager builds a light, a manager and sets whose values are computed
// from their ids, and appends each announced type to Told. A change of look and a change of time
// both go through the set in force, so the tests can switch either one and read the outcome from
// the global settings and from Sun(). Told keeps growing within a test and is cleared where only
// later announcements matter.
class EnviromentTest : public FlowTest {
protected:
    // A scene with the environment manager holding only the sets whose ids are given.
    EnviromentManager* Manager(std::initializer_list<int> ids) {
        engine::Light* light = GameObject::Create("Sun")->AddComponent<engine::Light>();
        auto* manager = GameObject::Create("EnviromentManager")->AddComponent<EnviromentManager>();
        for (int id : ids) {
            Enviroment set;
            set.Id = id;
            // Worked out for the ids in use: id 0 gives fog 0.01, ambient green 0.2 and light 0.5;
            // id 1 gives 0.02, 0.4 and 1.5.
            set.FogValue = 0.01f * (id + 1);
            set.FogColor = {0.1f * id, 0, 0, 1};
            set.AmbientColor = {0, 0.2f * (id + 1), 0, 1};
            set.Light = light;
            set.LightValue = 0.5f + id;
            set.Color = {1, 0.5f * id, 0, 1};
            manager->EnviromentList.push_back(set);
        }
        _light = light;
        manager->EnviromentCallback += [this](EnviromentType type) { Told.push_back(type); };
        return manager;
    }
    engine::Light* Sun() const { return _light.Get(); }
    std::vector<EnviromentType> Told;

private:
    engine::Ref<engine::Light> _light;
};

TEST_F(EnviromentTest, ChangeAppliesTheSetAndTellsTheListeners) {
    EnviromentManager* manager = Manager({0, 1});
    manager->Change(EnviromentType::Matrix);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.02f);
    EXPECT_EQ(RenderSettings::fogColor, (Color{0.1f, 0, 0, 1}));
    EXPECT_EQ(RenderSettings::ambientLight, (Color{0, 0.4f, 0, 1}));
    EXPECT_FLOAT_EQ(Sun()->intensity(), 1.5f);
    EXPECT_EQ(Sun()->color(), (Color{1, 0.5f, 0, 1}));
    manager->Change(EnviromentType::Standard);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
    EXPECT_EQ(Told, (std::vector<EnviromentType>{EnviromentType::Matrix, EnviromentType::Standard}));
}

TEST_F(EnviromentTest, ATypeWithoutASetChangesNothingAndTellsNoOne) {
    EnviromentManager* manager = Manager({0});
    const float fog = RenderSettings::fogDensity;
    const Color ambient = RenderSettings::ambientLight;
    manager->Change(EnviromentType::Matrix);
    EXPECT_EQ(RenderSettings::fogDensity, fog);
    EXPECT_EQ(RenderSettings::ambientLight, ambient);
    // The light still has the intensity it was created with; applying set 0 would have left 0.5.
    EXPECT_FLOAT_EQ(Sun()->intensity(), 1.0f);
    EXPECT_TRUE(Told.empty());
}

TEST_F(EnviromentTest, TheTimeOfDayGradesTheLookInForceAndNoonLeavesItAsSet) {
    using GameEnum::TimeOfDay;
    EnviromentManager* manager = Manager({0, 1});
    // Manager leaves red and blue at 0 in the ambient colour, which would make the hue check below
    // say nothing, so the Matrix set gets three channels above zero.
    manager->EnviromentList[1].AmbientColor = {0.2f, 0.4f, 0.1f, 1};
    // Kept before a time is set, as the rotation that noon has to bring back.
    const engine::Quaternion own = Sun()->transform()->rotation();
    manager->Change(EnviromentType::Standard);
    // Drops the entry made by Change, so the next check sees only what SetTimeOfDay announces.
    Told.clear();

    // A new time re-applies the set in force under its light: darker, the moon somewhere else.
    manager->SetTimeOfDay(TimeOfDay::Night);
    EXPECT_EQ(Told, std::vector<EnviromentType>{EnviromentType::Standard});
    // The Standard set has ambient green 0.2 and light 0.5, so night has to bring them below 0.12
    // and 0.25.
    EXPECT_LT(RenderSettings::ambientLight.g, 0.2f * 0.6f);
    EXPECT_LT(Sun()->intensity(), 0.5f * 0.5f);
    EXPECT_NE(Sun()->transform()->rotation(), own);

    // The Matrix look keeps its hue: only darker.
    manager->Change(EnviromentType::Matrix);
    const Color a = RenderSettings::ambientLight;
    EXPECT_LT(a.g, 0.4f);
    // A colour that is only darkened has all its channels scaled by one factor, which keeps their
    // ratios: 0.2 / 0.4 = 0.5 for red and 0.1 / 0.4 = 0.25 for blue.
    EXPECT_NEAR(a.r / a.g, 0.5f, 1e-4f);
    EXPECT_NEAR(a.b / a.g, 0.25f, 1e-4f);

    manager->SetTimeOfDay(TimeOfDay::Noon);
    // Exactly the set's own colour, straight after night: the grade has to start from the stored
    // set each time, since grading the already darkened values would not come back to them.
    EXPECT_EQ(RenderSettings::ambientLight, (Color{0.2f, 0.4f, 0.1f, 1}));
    EXPECT_FLOAT_EQ(Sun()->intensity(), 1.5f);
    EXPECT_EQ(Sun()->transform()->rotation(), own);

    // Lamps and windows are lit at dusk and at night, under either look; darker as the day goes.
    for (EnviromentType look : {EnviromentType::Standard, EnviromentType::Matrix}) {
        // Starts above the noon value so that the first comparison passes; from then on each time
        // must be strictly darker than the one before, so the order of the inner list matters.
        float last = 2;
        for (TimeOfDay time : {TimeOfDay::Noon, TimeOfDay::Dusk, TimeOfDay::Night}) {
            const TimeOfDayLook::Grade g = TimeOfDayLook::Of(look, time);
            EXPECT_EQ(g.StreetLights, time != TimeOfDay::Noon) << GameEnum::ToString(time);
            EXPECT_EQ(g.LitWindows > 0, time != TimeOfDay::Noon) << GameEnum::ToString(time);
            EXPECT_LT(g.Ambient.g, last) << GameEnum::ToString(look) << " " << GameEnum::ToString(time);
            last = g.Ambient.g;
        }
        // Morning has no place in the darkening order of the loop, so only its lamps are checked.
        EXPECT_FALSE(TimeOfDayLook::Of(look, TimeOfDay::Morning).StreetLights);
    }
}

TEST_F(EnviromentTest, TheFirstFrameChoosesTheSetOfTheSceneAndGameType) {
    struct Case {
        const char* Scene;
        GameType Type;
        std::vector<EnviromentType> Expected;
    };
    const Case cases[] = {
        {"MenuScene", GameType::Matrix, {EnviromentType::Standard}},
        {"GameScene", GameType::Rescue, {EnviromentType::Standard}},
        {"GameScene", GameType::Matrix, {EnviromentType::Matrix}},
        {"GameScene", GameType::Giant, {}},  // the scene keeps its own look
        {"LoadingScene", GameType::Rescue, {}},
    };
    for (const Case& c : cases) {
        engine::SceneManager::LoadSceneNow(c.Scene);
        GameManager::GameType = c.Type;
        Told.clear();
        // Holding both sets makes an empty Told mean that the scene and game type chose no look.
        Manager({0, 1});
        Frames(1);
        EXPECT_EQ(Told, c.Expected) << c.Scene << " " << GameEnum::ToString(c.Type);
    }
}

}  // namespace
