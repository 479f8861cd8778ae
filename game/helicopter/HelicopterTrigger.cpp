/*
 * Writes the speed to the follower only, so the controller keeps the level's speed and
 * ContinueFlying can bring it back.
 */
#include "game/helicopter/HelicopterTrigger.h"

#include "game/helicopter/HellicopterController.h"
#include "game/session/GameSession.h"

void HelicopterTrigger::OnCross() {
    HellicopterController* helicopter = GameSession::Current().Helicopter.Get();
    if (!helicopter || !helicopter->Follow)
        return;
    helicopter->Follow->FollowSpeed = Speed;
}
