/*
 * Turns pointer events, or direct Press and Release calls, into trigger changes on the session's
 * player. Outside Giant play the trigger follows the press; in Giant play the lift pulls it and
 * FireRoutine lets it go.
 */
#include "game/player/PlayerTouchToFire.h"

#include "game/player/ButtonAiming.h"
#include "game/player/Character.h"
#include "game/player/OutsideCalls.h"
#include "game/session/GameSession.h"

void PlayerTouchToFire::OnPointerDown(engine::PointerEventData&) {
    Press();
}

void PlayerTouchToFire::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void PlayerTouchToFire::Press() {
    Character* player = GameSession::Current().Player;
    if (player == nullptr)
        return;
    if (GameSession::Current().GameType != GameEnum::GameType::Giant) {
        player->SetFire(true);
        OutsideCalls::TutorialHide.Invoke();
        return;
    }
    // While the last shot still holds the trigger, its FireRoutine is left to release it.
    if (player->IsHoldFire())
        return;
    StopRoutine("FireRoutine");
    player->SetFire(false);
}

void PlayerTouchToFire::Release() {
    Character* player = GameSession::Current().Player;
    if (player == nullptr)
        return;
    if (GameSession::Current().GameType != GameEnum::GameType::Giant) {
        player->SetFire(false);
        return;
    }
    ButtonAiming* aim = ButtonAiming::Existing();
    if (aim == nullptr || !aim->IsAniming())
        return;
    player->SetFire(true);
    // An older routine left running would end this shot's 0.1 s early.
    StopRoutine("FireRoutine");
    StartRoutine("FireRoutine", FireRoutine());
    OutsideCalls::TutorialGiantHide.Invoke();
}

engine::Routine PlayerTouchToFire::FireRoutine() {
    co_await engine::WaitForSeconds{0.1f};
    // The player is looked up again because it may have left the session during the wait.
    if (Character* player = GameSession::Current().Player)
        player->SetFire(false);
}
