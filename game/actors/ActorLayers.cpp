/*
 * Names the three actor layers and turns off collisions of Ragdoll with Enemy and with Hostage;
 * other layer pairs keep their setting.
 */
#include "game/actors/ActorLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace ActorLayers {

void Register() {
    engine::LayerMask::SetLayerName(Enemy, "Enemy");
    engine::LayerMask::SetLayerName(Hostage, "Hostage");
    engine::LayerMask::SetLayerName(Ragdoll, "Ragdoll");
    engine::Physics::IgnoreLayerCollision(Ragdoll, Enemy);
    engine::Physics::IgnoreLayerCollision(Ragdoll, Hostage);
}

}  // namespace ActorLayers
