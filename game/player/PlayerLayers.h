#pragma once
// The object layers of the player's rig and shots. The arms and gun are drawn only by the arms
// camera; bullets never meet each other or the rig that fired them.
#include <cstdint>

#include "engine/physics/Physics.h"

namespace PlayerLayers {

inline constexpr int Player = 8;
inline constexpr int Bullet = 9;
inline constexpr int FirstPerson = 10;
// The shell of the player's own helicopter (cabin, nose, tail): drawn by every camera but the
// gunner's, whose view it would otherwise fill. Only drawing reads it.
inline constexpr int Airframe = 20;
// The helicopter's own body, a trigger: on the layer default ray casts skip, so it never stops the
// player's shots. It listens for road spawn triggers and shots, never for the rig that rides inside
// it, so the two layers do not meet.
inline constexpr int Helicopter = 2;
static_assert((1u << Helicopter) == engine::Physics::IgnoreRaycastLayer);

// Names the layers and sets their collisions; safe to call more than once.
void Register();

// What the aim ray may stop at: everything but the rig, the shots and objects that ignore rays.
inline constexpr uint32_t AimMask =
    engine::Physics::DefaultRaycastLayers & ~((1u << Player) | (1u << Bullet) | (1u << FirstPerson));

}  // namespace PlayerLayers
