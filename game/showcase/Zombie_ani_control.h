#pragma once
// Plays a showcase zombie's animation states. On the first frame it fetches the zombie's animation
// controller and plays "idle"; ClickAniChange(a) plays the state of number a: 0 "idle", 1 "walk",
// 2 "run", 3 "attack", 4 "bite", 5 "bite2", 6 "hit", 7 "death". Any other number changes nothing.
#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Zombie_ani_control : public engine::Behaviour {
public:
    static constexpr std::array<std::string_view, 8> States = {"idle", "walk",  "run", "attack",
                                                               "bite", "bite2", "hit", "death"};

    engine::Ref<engine::Animator> ZombieAni;

    void Start() override;
    void ClickAniChange(int a);
};
