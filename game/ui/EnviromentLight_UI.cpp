/*
 * Switches on the LightMatrix object at start when the game type is Matrix.
 */
#include "game/ui/EnviromentLight_UI.h"

#include "game/ui/GameManager.h"

void EnviromentLight_UI::Start() {
    if (GameManager::GameType != GameEnum::GameType::Matrix)
        return;
    if (engine::GameObject* light = LightMatrix.Get())
        light->SetActive(true);
}
