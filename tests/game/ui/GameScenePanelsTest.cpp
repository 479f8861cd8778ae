// Panels of the game scene that follow the level: the Matrix look's light and skyline, and the
// pointer of the fourth Rescue level's Kill All panel.
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/EnviromentLight_UI.h"
#include "game/ui/KillAllMode.h"
#include "game/ui/ShadowCity_UI.h"
#include "tests/game/support/FlowTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using GameEnum::GameType;

class GameScenePanelsTest : public FlowTest {};

// Rescue runs as the counter-case: the same set-up must leave the light off and the skyline white.
TEST_F(GameScenePanelsTest, TheMatrixLookSwitchesOnItsLightAndTintsTheSkyline) {
    for (GameType type : {GameType::Rescue, GameType::Matrix}) {
        engine::SceneManager::LoadSceneNow("GameScene");
        // Set before the components are made, so they find the right type whenever they first read
        // it.
        GameManager::GameType = type;
        GameObject* light = GameObject::Create("LightMatrix");
        light->SetActive(false);
        // The light is assigned after AddComponent returns, so the result is checked after a frame
        // and not straight away.
        GameObject::Create("EnviromentLight_UI")->AddComponent<EnviromentLight_UI>()->LightMatrix = light;
        auto* shadow = GameObject::Create("ShadowCity")->AddComponent<ShadowCity_UI>();
        shadow->ColorMatrix = {0, 1, 0, 1};
        auto* sprite = GameObject::Create("Skyline")->AddComponent<engine::SpriteRenderer>();
        shadow->CityList = {sprite};
        // The panel is the component's own object, which is why Hide is seen on the object itself.
        shadow->Panel = shadow->gameObject();
        Frames(1);
        const bool matrix = type == GameType::Matrix;
        EXPECT_EQ(light->activeSelf(), matrix);
        EXPECT_EQ(sprite->color(), (matrix ? Color{0, 1, 0, 1} : Color::white()));
        shadow->Hide();
        EXPECT_FALSE(shadow->gameObject()->activeSelf());
    }
}

TEST_F(GameScenePanelsTest, TheKillAllPointerShowsOnlyOnTheFourthRescueLevelForSevenSeconds) {
    // Levels 3 and 5 are the neighbours on both sides of 4, so a comparison such as "at least 4"
    // would fail.
    for (int next : {4, 5, 3}) {
        engine::SceneManager::LoadSceneNow("GameScene");
        GameObject* canvas = GameObject::Create("Canvas");
        auto* mode = canvas->AddComponent<KillAllMode>();
        GameObject* panel = GameObject::Create("Panel", canvas->transform());
        GameObject* pointer = GameObject::Create("Pointer", canvas->transform());
        panel->SetActive(false);
        pointer->SetActive(false);
        mode->Panel = panel;
        mode->IndicatorTutorial = pointer;
        // The level number comes from the saved progress, which must be in place before Show.
        Progress().MaxLevelRescue = next;
        mode->Show();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(pointer->activeSelf(), next == 4) << next;
        // The two waits bracket the seven seconds: the pointer is still on at 6.9 s and off at 7.1
        // s.
        Seconds(6.9f);
        EXPECT_EQ(pointer->activeSelf(), next == 4) << next;
        Seconds(0.2f);
        EXPECT_FALSE(pointer->activeSelf()) << next;
    }
}

}  // namespace
