#pragma once
// A car of a giant level with a hostage inside. Every 5 to 14 s it calls "HELP" over its roof; when
// a giant walks into it, it explodes, the level loses a hostage (LevelGiant::HostageLost) and the car
// is gone for the rest of the level.
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Collider;
}

class CarGiant : public MonoBase {
public:
    // The explosion played where the car stood.
    engine::PrefabRef ExplosionPool;

    bool IsDeath() const { return _isDeath; }

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine HelpRoutine();

    bool _isDeath = false;
};
