// The menu's start button and its feature list.
#include "engine/core/GameObject.h"
#include "game/ui/MenuManager.h"
#include "game/ui/Menu_UI.h"
#include "tests/game/support/EmptyLevels.h"
#include "tests/game/support/FlowTest.h"

namespace {

using engine::GameObject;
using GameEnum::GameType;

class MenuTest : public FlowTest {};

TEST_F(MenuTest, StartAlwaysPlaysRescueAndGoesThroughTheLoadingScene) {
    RegisterEmptyLevels();
    engine::SceneManager::LoadSceneNow("MenuScene");
    auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    // Starts from another type, so the check proves that the button overwrites it.
    GameManager::GameType = GameType::Giant;
    menu->OnClickStartGame();
    EXPECT_EQ(GameManager::GameType, GameType::Rescue);
    // The scene change shows after a frame, not inside the click.
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");

    // Past the last Rescue level the start button leads nowhere.
    engine::SceneManager::LoadSceneNow("MenuScene");
    // The scene was loaded again, so a new manager is made instead of using the pointer from the
    // earlier one.
    menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    // 51 is one more than the 50 Rescue levels, so the click must leave the scene as it is.
    Progress().MaxLevelRescue = 51;
    menu->OnClickStartGame();
    Frames(1);
    EXPECT_EQ(Scene(), "MenuScene");
}

TEST_F(MenuTest, MenuFeaturesHideWhileAPopupIsOpenAndComeBackAfter) {
    auto* ui = GameObject::Create("Canvas")->AddComponent<Menu_UI>();
    GameObject* a = GameObject::Create("ButtonPlay");
    GameObject* b = GameObject::Create("ButtonMap");
    // The flag acts on the objects in this list; both start active, so hiding them is a real
    // change.
    ui->UiList = {a, b};
    ui->VisibleUIWhenOpenFeature(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    ui->VisibleUIWhenOpenFeature(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
