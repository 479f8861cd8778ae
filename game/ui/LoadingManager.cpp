/*
 * Start launches a coroutine that waits without blocking frames, then switches scene.
 */
#include "game/ui/LoadingManager.h"

#include "engine/core/SceneManager.h"
#include "game/foundation/Constants.h"

void LoadingManager::Start() {
    StartRoutine("LoadGame", LoadGame());
}

engine::Routine LoadingManager::LoadGame() {
    co_await engine::WaitForSeconds{WaitSeconds};
    engine::SceneManager::LoadScene(Constants::GameScene);
}
