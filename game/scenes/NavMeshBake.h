#pragma once
// The navigation meshes of the shipped levels, made by the build so that a level load reads its mesh
// instead of building it. Each level is loaded into the game scene exactly as the game loads it, for a
// fresh player whose progress stands at that level, and the mesh the load builds is written under the
// checksum of everything the build read: a level or a build that changes later finds no file of its
// own and builds its mesh as before.
#include <filesystem>
#include <string>
#include <vector>

namespace NavMeshBake {

// The folder of the meshes inside the baked folder (engine::Resources::BakedRoot).
inline constexpr const char* Folder = "navmesh";

struct Report {
    int Levels = 0;                   // levels loaded
    int Meshes = 0;                   // mesh files written
    std::vector<std::string> Failed;  // levels the game would load that could not be, with why
};

// Loads every level of the content folder and writes their meshes into `folder`, which holds exactly
// these once all are written. Needs the engine's services installed and nothing of the game set up;
// leaves the game's state as a run's end does (no scene, the save record in memory).
Report BakeAll(const std::filesystem::path& folder);

}  // namespace NavMeshBake
