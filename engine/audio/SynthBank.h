#pragma once
// Clips synthesised by code rather than loaded from files: one recipe per clip name, each registered
// as a clip made on first use, so a run that plays none of them synthesises nothing (nor one that
// plays them silently, since each recipe states its clip's length). The engine holds
// no recipes: the game hands its list over when it sets up its sound.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SynthBank {
public:
    struct Recipe {
        std::string name;
        size_t samples = 0;  // the clip's length, known without making it
        std::function<std::vector<float>()> make;
    };
    // Registers a clip for every recipe whose name has no clip yet; returns how many it registered.
    static int Register(const std::vector<Recipe>& recipes);
};

}  // namespace engine
