/*
 * Opens the hint only in the Giant game type at saved wave 1 or 2; the hide event is subscribed
 * regardless.
 */
#include "game/ui/Tutorial_Giant_UI.h"

#include "game/models/GameModels.h"
#include "game/player/OutsideCalls.h"
#include "game/ui/GameManager.h"

void Tutorial_Giant_UI::Start() {
    const int wave = GameModels::GetData().MaxLevelGiant;
    Open(GameManager::GameType == GameEnum::GameType::Giant && (wave == 1 || wave == 2),
         OutsideCalls::TutorialGiantHide);
}
