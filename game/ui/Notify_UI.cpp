/*
 * Decides once, at Start, whether the dot shows. Guns and helicopters ask their own models, while
 * the wave modes are judged from the record passed in.
 */
#include "game/ui/Notify_UI.h"

#include "game/models/GameModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/WeaponModels.h"

bool Notify_UI::IsShown(GameEnum::NotifyType type, const GameData& data) {
    switch (type) {
        case GameEnum::NotifyType::Gun:
            return WeaponModels::IsNotify();
        case GameEnum::NotifyType::Helicopter:
            return HelicopterModels::IsNotify();
        case GameEnum::NotifyType::Giant:
            // With Rescue at 11, the dot shows while Giant progress is 1 to 10 and goes at 11.
            return data.MaxLevelRescue >= 11 && data.MaxLevelGiant <= 10;
        case GameEnum::NotifyType::Matrix:
            return data.MaxLevelRescue >= 21 && data.MaxLevelMatrix <= 10;
    }
    return false;
}

void Notify_UI::Start() {
    if (Icon)
        Icon->SetActive(IsShown(Type, GameModels::GetData()));
}
