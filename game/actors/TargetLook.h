#pragma once
// The one look every target shares, so a player reads at a glance what to shoot and whom to save:
// a living enemy (zombie, armed man, giant, boss) is ringed with a hot orange rim of light and the
// girl with a cold cyan one, against the grey street and the pale facades. The rim is a property of
// the material ("_RimColor"), drawn by the lit shader, so every way of drawing a body carries it.
// The fallen bodies (ragdolls) are drawn without it: the dead no longer call for a shot.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace TargetLook {

// The rim of the enemies and of the girl; alpha is the strength at the very edge.
inline const engine::Color EnemyRim{1.0f, 0.45f, 0.15f, 0.8f};
inline const engine::Color GirlRim{0.45f, 0.95f, 1.0f, 0.8f};

// A lit material of `color` with the enemies' or the girl's rim.
std::shared_ptr<engine::Material> Enemy(const engine::Color& color);
std::shared_ptr<engine::Material> Girl(const engine::Color& color);

}  // namespace TargetLook
