#pragma once
// The shop's 3D showcase of the equipped gun with its equipped scope and grip. Each weapon type has
// its own presentation pose, an animation controller of AnimControllerList given to Anim.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/TP_Gun.h"

class TP_ShowCase : public SingletonGame<TP_ShowCase> {
public:
    engine::Ref<engine::Animator> Anim;
    std::vector<engine::AnimatorControllerRef> AnimControllerList;
    std::vector<engine::Ref<TP_Gun>> GunList;

    void Start() override;

    // Shows gun `gunId` alone; a gun without a model leaves the showcase empty but still takes its
    // type's pose.
    void Show(int gunId);
    // Shows the current gun again (after a scope or grip change).
    void Show();
    int CurrentGun() const { return _currentGun; }

private:
    int _currentGun = 0;
};
