#pragma once
// The model showcase, opened with --showcase instead of the game: the three zombie looks on their
// stands in a lit studio, turned, reskinned and animated by the buttons along the bottom and the
// right, or by the keys (1..8 the states, T skins, R turning, C colliders, Tab selection).
//
//   Main Camera, Directional Light, Studio (floor, backdrop)
//   Zombies             CollidersParent
//     ShowcaseZombie_<n>  the zombie (ShowcaseZombieTemplate)
//     Cube_<n>            its selection cube: CubeCollider, BoxCollider, a stand to see
//   ShowcaseControls    ShowcaseControls
//   Canvas              Title, Status, Keys, ButtonState_<state>, ButtonTexture, ButtonRotate,
//                       ButtonColliders, ButtonSelect
#include <string_view>

#include "engine/core/Scene.h"

namespace ShowcaseScene {

inline constexpr std::string_view Name = "Showcase";

void Build(engine::Scene& scene);

}  // namespace ShowcaseScene
