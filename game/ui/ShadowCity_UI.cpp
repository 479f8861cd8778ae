/*
 * Tints the city sprites once at start in the Matrix game type, and hides the panel when the
 * session announces a boss level.
 */
#include "game/ui/ShadowCity_UI.h"

#include "game/ui/GameManager.h"

void ShadowCity_UI::Awake() {
    SingletonGame::Awake();
    // The listener keeps a Ref, not a bare this, and tests it before use.
    _onLevelStarted =
        GameSession::Listen(GameSession::Current().LevelStarted,
                            [self = engine::Ref<ShadowCity_UI>(this)](GameEnum::GameChildType mode) {
                                if (self && mode == GameEnum::GameChildType::Boss)
                                    self->Hide();
                            });
}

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
