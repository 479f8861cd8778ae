#pragma once
// The girl of a kill-all level: she stands; a zombie's catch loses the level two seconds later.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/actors/GirBase.h"

namespace engine {
class Animator;
}

class GirlKillAll : public GirBase {
public:
    void Start() override;
    void Death() override;

private:
    engine::Routine LoseRoutine();

    engine::Ref<engine::Animator> _anim;
};
