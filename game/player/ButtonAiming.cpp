#include "game/player/ButtonAiming.h"

#include "game/flow/GameManager.h"
#include "game/models/GameModels.h"
#include "game/player/Character.h"
#include "game/player/Crosshair.h"

void ButtonAiming::Start() {
    const int wave = GameModels::GetData().MaxLevelGiant;
    if (Tutorial && GameManager::GameType == GameEnum::GameType::Giant && (wave == 1 || wave == 2)) {
        Tutorial->SetActive(true);
    }
}

void ButtonAiming::OnPointerClick(engine::PointerEventData&) {
    Toggle();
}

void ButtonAiming::Toggle() {
    isAniming = !isAniming;
    if (Character* player = GameManager::Player)
        player->Aiming(isAniming);
    Crosshair::Instance()->Show(!isAniming);
    if (Tutorial)
        Tutorial->SetActive(false);
}
