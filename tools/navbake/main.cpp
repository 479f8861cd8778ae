// navbake FOLDER: writes the navigation meshes of the content folder's levels into FOLDER, as the
// build does for the game to read (game/scenes/NavMeshBake.h); exits 1 when a level fails.
#include <iostream>

#include <spdlog/spdlog.h>

#include "engine/core/Log.h"
#include "engine/loop/EngineServices.h"
#include "game/scenes/NavMeshBake.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: navbake FOLDER\n";
        return 2;
    }
    engine::Log::Init(spdlog::level::warn);
    engine::EngineServices::Install();
    const NavMeshBake::Report report = NavMeshBake::BakeAll(argv[1]);
    for (const std::string& failure : report.Failed) std::cerr << "navbake: " << failure << "\n";
    std::cout << "navbake: " << report.Meshes << " navigation meshes of " << report.Levels << " levels in "
              << argv[1] << "\n";
    return report.Failed.empty() ? 0 : 1;
}
