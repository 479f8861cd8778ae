// The environment looks, and the menu's start button and feature list.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/EnviromentManager.h"
#include "game/ui/EnviromentLight_UI.h"
#include "game/ui/MenuManager.h"
#include "game/ui/Menu_UI.h"
#include "game/ui/ShadowCity_UI.h"
#include "tests/game/flow/FlowTest.h"
#include "tests/game/support/EmptyLevels.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSettings;
using GameEnum::EnviromentType;
using GameEnum::GameType;

class EnviromentMenuTest : public FlowTest {
protected:
    // A scene with the environment manager holding only the sets whose ids are given.
    EnviromentManager* Manager(std::initializer_list<int> ids) {
        engine::Light* light = GameObject::Create("Sun")->AddComponent<engine::Light>();
        auto* manager = GameObject::Create("EnviromentManager")->AddComponent<EnviromentManager>();
        for (int id : ids) {
            Enviroment set;
            set.Id = id;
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
    const float fog = RenderSettings::fogDensity;
    const Color ambient = RenderSettings::ambientLight;
    manager->Change(EnviromentType::Matrix);
    EXPECT_EQ(RenderSettings::fogDensity, fog);
    EXPECT_EQ(RenderSettings::ambientLight, ambient);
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
        engine::SceneManager::LoadSceneNow(c.Scene);
        GameManager::GameType = c.Type;
        Told.clear();
        Manager({0, 1});
        Frames(1);
        EXPECT_EQ(Told, c.Expected) << c.Scene << " " << GameEnum::ToString(c.Type);
    }
}

TEST_F(EnviromentMenuTest, TheMatrixLookSwitchesOnItsLightAndTintsTheSkyline) {
    for (GameType type : {GameType::Rescue, GameType::Matrix}) {
        engine::SceneManager::LoadSceneNow("GameScene");
        GameManager::GameType = type;
        GameObject* light = GameObject::Create("LightMatrix");
        light->SetActive(false);
        GameObject::Create("EnviromentLight_UI")->AddComponent<EnviromentLight_UI>()->LightMatrix = light;
        auto* shadow = GameObject::Create("ShadowCity")->AddComponent<ShadowCity_UI>();
        shadow->ColorMatrix = {0, 1, 0, 1};
        auto* sprite = GameObject::Create("Skyline")->AddComponent<engine::SpriteRenderer>();
        shadow->CityList = {sprite};
        shadow->Panel = shadow->gameObject();
        Frames(1);
        const bool matrix = type == GameType::Matrix;
        EXPECT_EQ(light->activeSelf(), matrix);
        EXPECT_EQ(sprite->color(), (matrix ? Color{0, 1, 0, 1} : Color::white()));
        shadow->Hide();
        EXPECT_FALSE(shadow->gameObject()->activeSelf());
    }
}

TEST_F(EnviromentMenuTest, StartAlwaysPlaysRescueAndGoesThroughTheLoadingScene) {
    RegisterEmptyLevels();
    engine::SceneManager::LoadSceneNow("MenuScene");
    auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    GameManager::GameType = GameType::Giant;
    menu->OnClickStartGame();
    EXPECT_EQ(GameManager::GameType, GameType::Rescue);
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");

    // Past the last Rescue level the start button leads nowhere.
    engine::SceneManager::LoadSceneNow("MenuScene");
    menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    Progress().MaxLevelRescue = 51;
    menu->OnClickStartGame();
    Frames(1);
    EXPECT_EQ(Scene(), "MenuScene");
}

TEST_F(EnviromentMenuTest, MenuFeaturesHideWhileAPopupIsOpenAndComeBackAfter) {
    auto* ui = GameObject::Create("Canvas")->AddComponent<Menu_UI>();
    GameObject* a = GameObject::Create("ButtonPlay");
    GameObject* b = GameObject::Create("ButtonMap");
    ui->UiList = {a, b};
    ui->VisibleUIWhenOpenFeature(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    ui->VisibleUIWhenOpenFeature(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
