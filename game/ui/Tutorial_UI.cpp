#include "game/ui/Tutorial_UI.h"

#include "game/models/GameModels.h"
#include "game/player/OutsideCalls.h"

void Tutorial_UI::Start() {
    const int level = GameModels::GetData().MaxLevelRescue;
    if (Panel && (level == 1 || level == 2))
        Panel->SetActive(true);
    _subscription = OutsideCalls::TutorialHide += [self = engine::Ref<Tutorial_UI>(this)] {
        if (self)
            self->Hide();
    };
}

void Tutorial_UI::OnDestroy() {
    OutsideCalls::TutorialHide.Unsubscribe(_subscription);
}

void Tutorial_UI::Hide() {
    if (Panel)
        Panel->SetActive(false);
}
