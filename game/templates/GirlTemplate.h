#pragma once
// The girl of a level, dressed on an object the level has placed: her figure, her collider on the
// hostage layer (where the zombies' catch and danger spheres look), and the behaviour of her kind.
#include "engine/core/GameObject.h"

class GirBase;

namespace GirlTemplate {

enum class Kind { Hostage, KillAll, Ace };

// A hostage takes the path follower already on the object as the path she runs.
GirBase* Dress(engine::GameObject& girl, Kind kind);

}  // namespace GirlTemplate
