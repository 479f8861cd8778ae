#pragma once
// A hint written in the level (a level file's "hints"): bold words on a world-space canvas that
// turns to face the player's view, gone after `time` seconds or, at 0, there for the whole level.
#include <string>

#include "engine/core/GameObject.h"

namespace HintTemplate {

void Build(engine::GameObject& hint, const std::string& text, float time);

}  // namespace HintTemplate
