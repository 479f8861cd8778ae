#pragma once
// Empty level templates under every name the session can ask for, for tests of what happens around
// a level rather than in it (the session refuses a level the build does not have).
#include <string>

#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Constants.h"

inline void RegisterEmptyLevels() {
    auto add = [](const std::string& prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            const std::string name = prefix + std::to_string(n);
            engine::Resources::Register(name, engine::MakePrefab(name, [](engine::GameObject&) {}));
        }
    };
    add("Level_", Constants::MaxLevelRescue);
    add("G_Level_", Constants::MaxLevelGiant);
    add("M_Level_", Constants::MaxLevelMatrix);
}
