#pragma once
// The game's sounds as synthesis recipes: the interface and combat effects ("sfx_...": clicks, guns,
// zombies' groans, explosions) and one seamless loop per music cue ("mfx_..."). Handed to the
// engine's synth bank, which makes each clip the first time it is played.
#include <string>
#include <vector>

#include "engine/audio/SynthBank.h"

namespace SoundRecipes {

const std::vector<engine::SynthBank::Recipe>& All();
const std::vector<std::string>& Names();
// Registers every recipe whose clip is not registered yet; returns how many it registered.
int Register();

}  // namespace SoundRecipes
