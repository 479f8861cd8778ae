/*
 * Counts down a group of enemies through their death callbacks; at zero the girl dances and
 * GirlCallback tells its listeners.
 */
#include "game/actors/GirlAce.h"

#include "engine/anim/Animator.h"
#include "game/actors/EnemyShooterController.h"

void GirlAce::Start() {
    _anim = GetComponent<engine::Animator>();
    _totalEnemies = static_cast<int>(EnemyGroupList.size());
    // The enemies keep this callback, so it holds a checked reference in case she is destroyed
    // before they are.
    engine::Ref<GirlAce> self(this);
    for (auto& enemy : EnemyGroupList) {
        if (!enemy)
            continue;
        enemy->DeathCallback += [self] {
            if (self)
                self->OnEnemyDeath();
        };
    }
    StartCallForHelp(4.0f);
}

void GirlAce::OnEnemyDeath() {
    --_totalEnemies;
    if (_totalEnemies > 0)
        return;
    if (_anim)
        _anim->SetTrigger("Dance");
    GirlCallback.Invoke();
}

void GirlAce::EnemyActiveShoot() {
    for (auto& enemy : EnemyGroupList)
        if (enemy)
            enemy->ActiveShoot();
}
