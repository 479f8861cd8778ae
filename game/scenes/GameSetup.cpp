#include "game/scenes/GameSetup.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/SceneBuilders.h"

namespace GameSetup {

void Register(const engine::AppOptions&) {
    engine::SceneManager::RegisterScene(FirstScene, SceneBuilders::BuildSplashScene);
    engine::SceneManager::RegisterScene("MenuScene", SceneBuilders::BuildMenuScene);
    engine::SceneManager::RegisterScene("LoadingScene", SceneBuilders::BuildLoadingScene);
    engine::SceneManager::RegisterScene("GameScene", SceneBuilders::BuildGameScene);
}

engine::GameEntry Entry() {
    engine::GameEntry entry;
    entry.firstScene = FirstScene;
    entry.setUp = Register;
    return entry;
}

}  // namespace GameSetup
