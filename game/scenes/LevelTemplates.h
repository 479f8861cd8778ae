#pragma once
// Registers every level file of the content folder as a template under its bare name, so the game
// session loads "Level_12" like any other template. Each file is read and checked once, at
// registration: a malformed file is logged with the file and the member and is not registered, so
// loading it later finds no template and no half-built level ever reaches a scene.
#include <filesystem>
#include <string>
#include <vector>

#include "game/flow/LevelData.h"

class LevelTemplates {
public:
    struct Report {
        std::vector<std::string> Registered;
        std::vector<std::string> Rejected;  // "<file>: member '<member>' <problem>"
    };

    // Every <content root>/levels/*.json, in name order.
    static Report RegisterAll();
    static Report RegisterFolder(const std::filesystem::path& folder);
    // One level from its data (tests, tools).
    static void Register(LevelData level);
};
