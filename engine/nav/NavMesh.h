#pragma once
// The navigation mesh of the active scene: built once at level load from the scene's static
// colliders, then queried. Areas are numbered 0..15 ("Walkable" 0, "Not Walkable" 1, "Jump" 2, the
// rest free for the game); an area mask has bit n set for area n, and AllAreas is -1.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/DebugLine.h"

namespace engine {

class Scene;
class NavMeshWorld;

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int AreaCount = 16;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;

    // Builds (or rebuilds) the scene's mesh from its enabled, solid colliders without a rigid body;
    // agents already in the scene are placed on it. False when nothing walkable was found.
    static bool Build(Scene& scene, const NavMeshBuildSettings& settings = {});

    // A build keeps the tiles it made for the last few levels, so building the same geometry with the
    // same settings again (a level loaded anew) joins them instead; this frees them, and the next
    // build of any level starts from nothing.
    static void ForgetEarlierBuilds();
    // Where built meshes are also written, one file per level's geometry and settings, and read back
    // by the first build of that level in a later run; none (the default) keeps them in memory only.
    // A damaged file, or one of another build, is logged as an error and the mesh built again.
    static void SetBuildCacheFolder(std::optional<std::filesystem::path> folder);
    // Where the meshes baked with the game's content are read from, after the cache folder and before
    // a build; nothing is written there. A level whose geometry or build changed since the bake finds
    // no file of its own and is built; a damaged file is logged as an error, like a cached one.
    static void SetBakedFolder(std::optional<std::filesystem::path> folder);

    // The geometry in `region` changed (a static collider was removed or moved): the active scene's
    // mesh is built again there, tiles touching the region only, before the crowd's next step.
    static void MarkChanged(const Bounds& region);

    // The point of the mesh nearest to `source`, if one on the areas of `areaMask` lies within
    // `maxDistance`.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // Polygon edges of the mesh: outer edges dark, inner edges light, tinted by area.
    static void CollectDebugLines(std::vector<DebugLine>& out);

    // -1 for an unknown name.
    static int GetAreaFromName(std::string_view name);
    static void SetAreaName(int area, std::string name);
    // Cost per unit of travel over an area (1 by default); paths prefer cheap areas.
    static float GetAreaCost(int area);
    static void SetAreaCost(int area, float cost);

    // The active scene's navigation, or null before a mesh was built or an agent enabled there.
    static NavMeshWorld* World();
};

}  // namespace engine
