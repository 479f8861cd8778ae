/*
 * Recolours the listed city sprites at start, only when the game type is Matrix, and hides the
 * panel on request.
 */
#include "game/flow/ShadowCity_UI.h"

#include "game/flow/GameManager.h"

void ShadowCity_UI::Start() {
    if (GameManager::GameType != GameEnum::GameType::Matrix)
        return;
    for (const auto& sprite : CityList)
        if (engine::SpriteRenderer* s = sprite.Get())
            s->SetColor(ColorMatrix);
}

void ShadowCity_UI::Hide() {
    if (engine::GameObject* panel = Panel.Get())
        panel->SetActive(false);
}
