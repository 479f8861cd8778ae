#pragma once
// The object layers of the level's actors: the enemies' bodies, the girls (which the zombies' catch
// and danger spheres search) and the fallen bodies, which tumble on the street without meeting the
// living.
#include <cstdint>

namespace ActorLayers {

inline constexpr int Enemy = 11;
inline constexpr int Hostage = 12;
inline constexpr int Ragdoll = 13;

inline constexpr uint32_t HostageMask = 1u << Hostage;

// Names the layers and keeps fallen bodies off the living; safe to call more than once.
void Register();

}  // namespace ActorLayers
