/*
 * Names four of the layers, then turns off collisions for the pairs that must pass through each
 * other.
 */
#include "game/player/PlayerLayers.h"

#include "engine/physics/LayerMask.h"

namespace PlayerLayers {

void Register() {
    engine::LayerMask::SetLayerName(Player, "Player");
    engine::LayerMask::SetLayerName(Bullet, "Bullet");
    engine::LayerMask::SetLayerName(FirstPerson, "FirstPerson");
    engine::LayerMask::SetLayerName(Airframe, "Airframe");
    // Bullet against Helicopter is not among these pairs, because the helicopter's trigger listens
    // for shots.
    engine::Physics::IgnoreLayerCollision(Bullet, Bullet);
    engine::Physics::IgnoreLayerCollision(Bullet, Player);
    engine::Physics::IgnoreLayerCollision(Bullet, FirstPerson);
    engine::Physics::IgnoreLayerCollision(Player, Helicopter);
}

}  // namespace PlayerLayers
