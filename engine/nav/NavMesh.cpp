/*
 * Gives static access to navigation: a build goes to the given scene's NavMeshWorld, while queries
 * and change marks go to the active scene's, looked up anew on each call. Without one, queries
 * reset their output and return false, and change marks do nothing. Area names and costs live in
 * tables here that all scenes share, and a new cost is also passed to the active world.
 */
#include "engine/nav/NavMesh.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/detail/NavBuild.h"

namespace engine {

namespace {
std::array<std::string, NavMesh::AreaCount>& AreaNames() {
    static std::array<std::string, NavMesh::AreaCount> names = [] {
        std::array<std::string, NavMesh::AreaCount> n;
        // Areas 3 to 15 keep empty names until SetAreaName gives them one.
        n[0] = "Walkable";
        n[1] = "Not Walkable";
        n[2] = "Jump";
        return n;
    }();
    return names;
}
std::array<float, NavMesh::AreaCount>& AreaCosts() {
    // Filled on first use, so the table is ready even for a caller that runs during static
    // initialisation.
    static std::array<float, NavMesh::AreaCount> costs = [] {
        std::array<float, NavMesh::AreaCount> c;
        c.fill(1.0f);
        c[2] = 2.0f;
        return c;
    }();
    return costs;
}
}  // namespace

bool NavMesh::Build(Scene& scene, const NavMeshBuildSettings& settings) {
    return scene.Service<NavMeshWorld>().Build(scene, settings);
}

void NavMesh::ForgetEarlierBuilds() {
    nav_detail::ClearBuildCache();
}

void NavMesh::SetBuildCacheFolder(std::optional<std::filesystem::path> folder) {
    nav_detail::SetCacheFolder(std::move(folder));
}

void NavMesh::SetBakedFolder(std::optional<std::filesystem::path> folder) {
    nav_detail::SetBakedFolder(std::move(folder));
}

void NavMesh::MarkChanged(const Bounds& region) {
    if (NavMeshWorld* world = World())
        world->MarkChanged(region);
}

NavMeshWorld* NavMesh::World() {
    return SceneManager::GetActiveScene().GetService<NavMeshWorld>();
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavMeshWorld* w = World();
    if (w)
        return w->SamplePosition(source, hit, maxDistance, areaMask);
    // Clears what an earlier query may have left in hit, so the caller does not read an old
    // result.
    hit = NavMeshHit{};
    return false;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    NavMeshWorld* w = World();
    if (w)
        return w->CalculatePath(source, target, areaMask, path);
    path = NavMeshPath{};
    return false;
}

void NavMesh::CollectDebugLines(std::vector<DebugLine>& out) {
    if (NavMeshWorld* w = World())
        w->CollectDebugLines(out);
}

int NavMesh::GetAreaFromName(std::string_view name) {
    const auto& names = AreaNames();
    // The match is exact, and the lowest number wins if two areas share a name. Unnamed areas are
    // skipped, so looking up an empty name does not find one of them.
    for (int i = 0; i < AreaCount; ++i)
        if (!names[i].empty() && names[i] == name)
            return i;
    return -1;
}

void NavMesh::SetAreaName(int area, std::string name) {
    if (area >= 0 && area < AreaCount)
        AreaNames()[area] = std::move(name);
}

float NavMesh::GetAreaCost(int area) {
    return area >= 0 && area < AreaCount ? AreaCosts()[area] : 1.0f;
}

void NavMesh::SetAreaCost(int area, float cost) {
    // The cost test is negated so that NaN, which fails the comparison, is refused too.
    if (area < 0 || area >= AreaCount || !(cost >= 1.0f))
        return;  // Detour's search needs costs of 1 or more
    AreaCosts()[area] = cost;
    if (NavMeshWorld* w = World())
        w->RefreshAreaCosts();
}

}  // namespace engine
