/*
 * Counts down the button's own grenades and starts the player's throw for each.
 */
#include "game/player/ButtonGrenade.h"

#include <string>

#include "game/player/Character.h"
#include "game/player/OutsideCalls.h"
#include "game/services/GameAnalytic.h"
#include "game/session/GameSession.h"

void ButtonGrenade::Start() {
    ShowCount();
}

void ButtonGrenade::OnPointerClick(engine::PointerEventData&) {
    Throw();
}

void ButtonGrenade::Throw() {
    // An empty button makes no sound and reports nothing.
    if (NumberGrenade <= 0)
        return;
    OutsideCalls::SoundGrenade.Invoke();
    --NumberGrenade;
    ShowCount();
    if (Character* player = GameSession::Current().Player)
        player->PlayGrenadeThrow();
    // Tested after the decrement: starting from 3, the second throw leaves 1 and shows the
    // advertisement.
    if (NumberGrenade == 1)
        OutsideCalls::ShowInterNoCapping.Invoke();
    GameAnalytic::ThrowGrenade(NumberGrenade);
}

void ButtonGrenade::ShowCount() {
    if (TxtNumberGrenade)
        TxtNumberGrenade->SetText(std::to_string(NumberGrenade));
}
