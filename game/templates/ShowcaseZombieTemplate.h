#pragma once
// The zombies of the model showcase: a jointed body (hips, torso, head, arms, legs) in one of three
// looks, its animation controller with the eight states "idle", "walk", "run", "attack", "bite",
// "bite2", "hit" and "death", and its four skins.
//
//   ShowcaseZombie_<n>  Animator, ZombieController, ZombieTextureSwap, Zombie_ani_control
//     Hips              Torso (Head, ArmL, ArmR), LegL, LegR: each part a MeshRenderer
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

class ZombieController;

namespace ShowcaseZombieTemplate {

inline constexpr int Looks = 3;

// Builds the zombie of `look` (0..2) on `root`.
ZombieController* Build(engine::GameObject& root, int look);
// The skins, painted once: rotten green, pale, burnt and bloodied.
const std::vector<std::shared_ptr<engine::Texture>>& Skins();

}  // namespace ShowcaseZombieTemplate
