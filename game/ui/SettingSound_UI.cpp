/*
 * Toggles sound and music together, redraws the icon, then asks for the music of the active scene.
 */
#include "game/ui/SettingSound_UI.h"

#include "engine/core/SceneManager.h"
#include "game/actors/LevelManager.h"
#include "game/foundation/Constants.h"
#include "game/helicopter/HelicoperDecor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundUtils.h"

void SettingSound_UI::Show() {
    if (Icon)
        Icon->SetSprite(SoundManager::IsSoundOn() ? SoundOn : SoundOff);
}

// Sound and music go together: one switch for the player.
void SettingSound_UI::OnClick() {
    // The sound switch alone decides the direction: with sound on and music off, a tap turns both
    // off.
    if (SoundManager::IsSoundOn()) {
        SoundManager::SoundOff();
        SoundManager::MusicOff();
        if (SoundManager* manager = SoundManager::Instance())
            manager->StopAllMusic();
    } else {
        SoundManager::SoundOn();
        SoundManager::MusicOn();
    }
    Show();
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    // Reached from both branches, so these calls are made even when the switch has just gone off.
    if (scene == Constants::MenuScene) {
        SoundUtils::Menu();
        if (HelicoperDecor* decor = HelicoperDecor::Existing())
            decor->CheckSound();
    } else if (scene == Constants::GameScene) {
        if (LevelManager* level = LevelManager::Existing())
            SoundUtils::Music(level->GameChildType);
    }
}
