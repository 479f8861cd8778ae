#pragma once
// What the player's picture shows of the actors that matter, for the driver's "onscreen" command:
// every active object with a tag ("Enemy", "Head", "Boss", "Player"; "Girl" names the level's
// girls), the pixel rectangle it projects to through the camera that draws the world, whether its
// centre is hidden behind other geometry, and how much of the screen the player's own helicopter
// covers. Worked out from meshes and colliders, so it needs no read-back from the graphics card.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Camera;
}

namespace OnScreenReport {

// The command's answer for `tag`; ok false with an error when no camera draws the world.
nlohmann::json Report(const std::string& tag);

// The share of `camera`'s picture that the session's helicopter covers, its rider's arms and gun
// left out, in [0, 1].
float HelicopterCover(const engine::Camera& camera);

}  // namespace OnScreenReport
