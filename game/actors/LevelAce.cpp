/*
 * Moves the level on through two entries: the helicopter reaching a stage, and a girl reporting
 * her group dead. Both meet in NextGirl, which marks the girl freed, sends the helicopter on and
 * counts toward the win.
 */
#include "game/actors/LevelAce.h"

#include "game/actors/GirlAce.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/Character.h"
#include "game/session/GameSession.h"

namespace {

void FlyOn() {
    if (HellicopterController* helicopter = GameSession::Current().Helicopter.Get())
        helicopter->ContinueFlying();
}

}  // namespace

void LevelAce::Start() {
    _freed.assign(GirlList.size(), false);
    engine::Ref<LevelAce> self(this);
    for (size_t i = 0; i < GirlList.size(); ++i) {
        if (!GirlList[i])
            continue;
        GirlList[i]->GirlCallback += [self, i] {
            if (self)
                self->NextGirl(i);
        };
    }
}

void LevelAce::EnemyGroupActive(int index) {
    if (index < 0 || static_cast<size_t>(index) >= GirlList.size())
        return;
    const auto i = static_cast<size_t>(index);
    if (GirlAce* girl = GirlList[i].Get()) {
        // A girl with no one left to hold her never reports by herself: she is free once reached.
        if (girl->GetTotalEnemies() < 1) {
            // Needed besides the one in NextGirl: if her group died before the helicopter came,
            // she is already marked freed and NextGirl returns early, so only this call sends it
            // on.
            FlyOn();
            NextGirl(i);
        } else {
            girl->EnemyActiveShoot();
        }
    }
    // Index 0 reports 1 stage reached, also when the girl's entry is empty.
    StageCallback.Invoke(index + 1);
}

void LevelAce::NextGirl(size_t index) {
    // Keeps a girl who both reports and is reached from counting twice.
    if (_isLose || index >= _freed.size() || _freed[index])
        return;
    _freed[index] = true;
    FlyOn();
    ++_indexSuccess;
    if (_indexSuccess >= static_cast<int>(GirlList.size()))
        GameSession::Current().LevelWon.Invoke();
}

void LevelAce::Lose() {
    if (Character* player = GameSession::Current().Player.Get())
        player->StopFire(true);
    _isLose = true;
}
