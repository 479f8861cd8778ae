#pragma once
// What a gun's shot hands its bullet or rocket: the damage and kind of hurt it deals, fixed when the
// trigger is pulled, and the shooter's collider, which the projectile passes through.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/foundation/GameEnum.h"

struct Shot {
    int Damage = 0;
    GameEnum::HurtType HurtType = GameEnum::HurtType::Bullet;
    engine::Ref<engine::Collider> Shooter;
};
