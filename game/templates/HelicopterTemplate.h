#pragma once
// The helicopter of the game scene around the object the scene placed (which may already carry the
// controller, its follower and the player's rig): a low-poly airframe open at the sides so the rig
// sees out, a kinematic body that falls when the helicopter crashes, the trigger that meets the boss
// level's road pieces, the finishing camera's point, the hit and crash explosions and one seated
// figure per hostage id.
#include "engine/core/GameObject.h"

class HellicopterController;

namespace HelicopterTemplate {

// Seated figures, for hostage ids 0 to SeatCount - 1.
inline constexpr int SeatCount = 4;
inline constexpr int CrashExplosions = 3;
// Hit points in the boss fight.
inline constexpr int Health = 100;

// The object under the airframe that carries the main rotor's blades, turned about its own up axis.
inline constexpr const char* RotorName = "Rotor";
// How far from the middle of the cabin the gunner sits, by the open side (the floor ends at 1.4).
inline constexpr float DoorEdge = 1.15f;

HellicopterController* Build(engine::GameObject& helicopter);
// The low-poly airframe alone ("Airframe" under `parent`, centred on the cabin), without the
// controller, body, triggers or effects: the menu's showcase uses it as scenery.
engine::GameObject* BuildModel(engine::Transform* parent);

}  // namespace HelicopterTemplate
