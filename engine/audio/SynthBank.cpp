/*
 * Passes each recipe's name, length and maker function to AudioClip without running the maker, and
 * leaves names that already have a clip alone.
 */
#include "engine/audio/SynthBank.h"

#include "engine/audio/AudioClip.h"

namespace engine {

int SynthBank::Register(const std::vector<Recipe>& recipes) {
    int registered = 0;
    for (const Recipe& recipe : recipes) {
        if (AudioClip::Find(recipe.name))
            continue;
        AudioClip::RegisterMadeOnUse(recipe.name, recipe.samples, recipe.make);
        ++registered;
    }
    return registered;
}

}  // namespace engine
