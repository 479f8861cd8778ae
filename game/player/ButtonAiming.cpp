/*
 * Keeps the aim state and passes every change to the player and the crosshair.
 */
#include "game/player/ButtonAiming.h"

#include "game/models/GameModels.h"
#include "game/player/Character.h"
#include "game/player/Crosshair.h"
#include "game/session/GameSession.h"

void ButtonAiming::Start() {
    const int wave = GameModels::GetData().MaxLevelGiant;
    // The hint needs Giant play as well as wave 1 or 2.
    if (Tutorial && GameSession::Current().GameType == GameEnum::GameType::Giant &&
        (wave == 1 || wave == 2)) {
        Tutorial->SetActive(true);
    }
}

void ButtonAiming::OnPointerClick(engine::PointerEventData&) {
    Toggle();
}

void ButtonAiming::Toggle() {
    // Flipped first, because the player and the crosshair below both receive the new value.
    isAniming = !isAniming;
    if (Character* player = GameSession::Current().Player)
        player->Aiming(isAniming);
    Crosshair::Instance()->Show(!isAniming);
    if (Tutorial)
        Tutorial->SetActive(false);
}
