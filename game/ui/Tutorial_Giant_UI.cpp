#include "game/ui/Tutorial_Giant_UI.h"

#include "game/models/GameModels.h"
#include "game/player/OutsideCalls.h"
#include "game/ui/GameManager.h"

void Tutorial_Giant_UI::Start() {
    const int wave = GameModels::GetData().MaxLevelGiant;
    if (Panel && GameManager::GameType == GameEnum::GameType::Giant && (wave == 1 || wave == 2))
        Panel->SetActive(true);
    _subscription = OutsideCalls::TutorialGiantHide += [self = engine::Ref<Tutorial_Giant_UI>(this)] {
        if (self)
            self->Hide();
    };
}

void Tutorial_Giant_UI::OnDestroy() {
    OutsideCalls::TutorialGiantHide.Unsubscribe(_subscription);
}

void Tutorial_Giant_UI::Hide() {
    if (Panel)
        Panel->SetActive(false);
}
