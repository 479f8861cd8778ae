#pragma once
// The girl of a hostage level: she runs her own path; its end wins the level, a zombie's catch
// loses it two seconds (of game time) later.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/actors/GirBase.h"

namespace engine {
class Animator;
class SplineFollower;
}  // namespace engine

class Hostage : public GirBase {
public:
    engine::Ref<engine::SplineFollower> Follow;

    void Start() override;
    void Death() override;
    // The end of her path.
    void OnWin(double);

private:
    engine::Routine LoseRoutine();

    engine::Ref<engine::Animator> _anim;
};
