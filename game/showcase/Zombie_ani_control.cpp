/*
 * Starts animation states by number through an animator reference fetched once in Start; without
 * an animator a call does nothing.
 */
#include "game/showcase/Zombie_ani_control.h"

void Zombie_ani_control::Start() {
    ZombieAni = GetComponent<engine::Animator>();
    ClickAniChange(0);
}

void Zombie_ani_control::ClickAniChange(int a) {
    if (a < 0 || a >= static_cast<int>(States.size()))
        return;
    if (engine::Animator* animator = ZombieAni.Get())
        animator->Play(States[static_cast<size_t>(a)], 0, 0.0f);
}
