/*
 * Turns on the LightMatrix object when a Matrix game starts; otherwise leaves it alone.
 */
#include "game/flow/EnviromentLight_UI.h"

#include "game/flow/GameManager.h"

void EnviromentLight_UI::Start() {
    if (GameManager::GameType != GameEnum::GameType::Matrix)
        return;
    if (engine::GameObject* light = LightMatrix.Get())
        light->SetActive(true);
}
