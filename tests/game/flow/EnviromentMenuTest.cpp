// The environment looks: each set, and the one the first frame of a scene chooses.
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/flow/EnviromentManager.h"
#include "tests/game/support/FlowTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSettings;
using GameEnum::EnviromentType;
using GameEnum::GameType;

// Checks what an EnviromentManager writes to the global render settings and to a light when it is
// told to change, and which change it makes by itself in its first frame. Manager builds the
// light, the manager and sets whose values are computed from their ids, so expected numbers follow
// from the id alone. Every type the manager announces is appended to Told, which is why a test
// that builds several managers has to clear it between them.
class EnviromentMenuTest : public FlowTest {
protected:
    // A scene with the environment manager holding only the sets whose ids are given.
    EnviromentManager* Manager(std::initializer_list<int> ids) {
        engine::Light* light = GameObject::Create("Sun")->AddComponent<engine::Light>();
        auto* manager = GameObject::Create("EnviromentManager")->AddComponent<EnviromentManager>();
        for (int id : ids) {
            Enviroment set;
            set.Id = id;
            // Values grow with the id so that two sets can't be mistaken for each other: id 1
            // gives fog 0.01 * 2 = 0.02, ambient green 0.2 * 2 = 0.4 and light 0.5 + 1 = 1.5.
            set.FogValue = 0.01f * (id + 1);
            set.FogColor = {0.1f * id, 0, 0, 1};
            set.AmbientColor = {0, 0.2f * (id + 1), 0, 1};
            set.Light = light;
            set.LightValue = 0.5f + id;
            set.Color = {1, 0.5f * id, 0, 1};
            manager->EnviromentList.push_back(set);
        }
        _light = light;
        // The listener captures the fixture, so the manager must not announce anything after the
        // fixture is gone.
        manager->EnviromentCallback += [this](EnviromentType type) { Told.push_back(type); };
        return manager;
    }
    engine::Light* Sun() const { return _light.Get(); }
    std::vector<EnviromentType> Told;

private:
    engine::Ref<engine::Light> _light;
};

TEST_F(EnviromentMenuTest, ChangeAppliesTheSetAndTellsTheListeners) {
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

TEST_F(EnviromentMenuTest, ATypeWithoutASetChangesNothingAndTellsNoOne) {
    EnviromentManager* manager = Manager({0});
    // Taken after the manager is built, so the exact comparisons below cover the Change call
    // alone.
    const float fog = RenderSettings::fogDensity;
    const Color ambient = RenderSettings::ambientLight;
    manager->Change(EnviromentType::Matrix);
    EXPECT_EQ(RenderSettings::fogDensity, fog);
    EXPECT_EQ(RenderSettings::ambientLight, ambient);
    // Set 0 would have made this 0.5, so 1.0 also shows that the manager did not fall back on the
    // one set it has.
    EXPECT_FLOAT_EQ(Sun()->intensity(), 1.0f);
    EXPECT_TRUE(Told.empty());
}

TEST_F(EnviromentMenuTest, TheFirstFrameChoosesTheSetOfTheSceneAndGameType) {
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
        // Loaded before the manager is built, so that the manager's first frame runs under the
        // scene name of the case.
        engine::SceneManager::LoadSceneNow(c.Scene);
        GameManager::GameType = c.Type;
        Told.clear();
        // Both sets are there, so an empty Told means that no change was chosen, not that a set
        // was lacking.
        Manager({0, 1});
        Frames(1);
        EXPECT_EQ(Told, c.Expected) << c.Scene << " " << GameEnum::ToString(c.Type);
    }
}

}  // namespace
