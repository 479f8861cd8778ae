#pragma once
// The navigation of one scene (a scene service): the Detour mesh built from the level, queries on
// it, and the DetourCrowd that moves every NavMeshAgent. Per frame, after every Update:
//   OnAfterUpdate  agents whose transform was moved by hand are warped there, the crowd steps by
//                  the scaled frame time, and every agent's transform is set from the crowd
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/DebugLine.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace engine {

class Scene;
class NavMeshAgent;
namespace nav_detail {
struct NavImpl;
}

class NavMeshWorld final : public FrameHooks {
public:
    NavMeshWorld();
    ~NavMeshWorld() override;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    void OnAfterUpdate() override;

    bool Build(Scene& scene, const NavMeshBuildSettings& settings);
    bool hasMesh() const;
    const NavMeshBuildSettings& settings() const;
    int tileCount() const;
    int polygonCount() const;
    size_t agentCount() const;

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    void CollectDebugLines(std::vector<DebugLine>& out) const;
    // The level geometry in `region` changed (a building fell): the tiles that read it are built
    // again before the crowd's next step. The crowd re-paths agents whose corridor crossed them and
    // puts an agent whose polygon vanished on the nearest one left.
    void MarkChanged(const Bounds& region);
    // Builds the tiles of every region marked since the last step at once; the number of tiles built.
    int RebuildChanged();
    // Called when area costs change.
    void RefreshAreaCosts();
    // Steps the crowd by `dt` as OnAfterUpdate does (benchmarks, tests).
    void Step(float dt);

    // How many agents the crowd steers in full: each samples velocities around its neighbours and the
    // walls. Past this many, only that many nearest the focus do; the others, too far away for their
    // footwork to be seen, keep apart by separation alone and look for neighbours over a shorter
    // range. No level of the game sends a fifth of this many enemies.
    static constexpr int FullSteeringAgents = 128;
    // Where the player watches from, set each frame by whoever holds the view. Without one every
    // agent is steered in full.
    void SetFocus(const Vector3& point);
    // Every agent steered in full again from the next step.
    void ClearFocus();
    // Whether `agent` is steered in full (false for an agent not in this crowd).
    bool fullySteered(const NavMeshAgent& agent) const;

    // The Detour objects, for benchmarks that compare against the raw library.
    dtNavMesh* nativeMesh();
    dtCrowd* nativeCrowd();

    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);

private:
    friend class NavMeshAgent;
    std::unique_ptr<nav_detail::NavImpl> _impl;
};

}  // namespace engine
