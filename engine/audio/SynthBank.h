#pragma once
// The game's sounds, synthesised at start-up and registered as clips by name: the interface and
// combat effects ("sfx_...") and one seamless loop per music cue ("mfx_...").
#include <string>
#include <vector>

namespace engine {

class SynthBank {
public:
    // Registers every default clip that is not registered yet; returns how many it made.
    static int RegisterDefaultClips();
    static const std::vector<std::string>& DefaultClipNames();
};

}  // namespace engine
