#include "game/helicopter/HelicopterTrigger.h"

#include "game/flow/GameManager.h"
#include "game/helicopter/HellicopterController.h"

void HelicopterTrigger::OnCross() {
    HellicopterController* helicopter = GameManager::Helicopter.Get();
    if (!helicopter || !helicopter->Follow)
        return;
    helicopter->Follow->FollowSpeed = Speed;
}
