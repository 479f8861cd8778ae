#pragma once
// Registers every level file of the content folder as a template under its bare name, so the game
// session loads "Level_12" like any other template. Registration only lists the folder: each file is
// read and checked once, the first time anything asks for its level (the menu asking whether a level
// is shipped, or the load). A malformed file is logged then with the file and the member and leaves
// no template, so the menu counts it as not shipped and no half-built level ever reaches a scene.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/flow/LevelData.h"

class LevelTemplates {
public:
    struct Report {
        std::vector<std::string> Registered;  // the names listed, not yet read
    };

    // Every <content root>/levels/*.json, in name order, registered to be read at first need.
    static Report RegisterAll();
    static Report RegisterFolder(const std::filesystem::path& folder);
    // One level from its data (tests, tools).
    static void Register(LevelData level);

private:
    // The template that builds `level`.
    static engine::PrefabRef Prefab(LevelData level);
};
