#pragma once
// Inside of the scene navigation: the Detour objects and the crowd bookkeeping. Only the navigation
// module's sources include this.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {
class NavMeshAgent;
class Scene;
}  // namespace engine

namespace engine::nav_detail {

struct MeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Detour areas are the engine's area + 1, so that 0 stays Recast's "not walkable"; a polygon's flags
// hold the bit of its engine area, which is what query filters match against.
inline unsigned char DetourArea(int area) {
    return static_cast<unsigned char>(area + 1);
}
inline int EngineArea(unsigned char detourArea) {
    return static_cast<int>(detourArea) - 1;
}

// Where the tiles of a built mesh lie, kept so that single tiles can be built again on the same grid.
struct TileGrid {
    float origin[3] = {};
    float top = 0;   // the highest point of the level
    int width = 0;   // tiles along x
    int height = 0;  // tiles along z
};

struct NavImpl {
    NavMeshBuildSettings settings;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    int crowdCapacity = 0;
    std::vector<int> filterMasks;  // area mask of each crowd filter slot
    std::vector<NavMeshAgent*> agents;
    int tiles = 0;
    int polygons = 0;
    TileGrid grid;
    Scene* scene = nullptr;  // the scene the mesh was built from
    // Regions whose geometry changed since the last step, as world boxes (min, max).
    std::vector<std::pair<Vector3, Vector3>> dirty;

    // The last destination looked up on the mesh: a crowd chasing one target asks for the same point
    // once per agent each frame, and the answer only changes with the point, the filter or the mesh.
    struct Destination {
        float point[3] = {};
        int filter = -1;  // -1: nothing looked up since the mesh or its filters last changed
        dtPolyRef ref = 0;
        float nearest[3] = {};
    };
    Destination lastDestination;

    // The player's point of view, once given: in a crowd above its full-steering budget, the agents
    // nearest it are steered in full, the rest more cheaply (NavMeshAgent::_distant).
    bool hasFocus = false;
    Vector3 focus;
    float untilRanked = 0;  // seconds until the agents are ranked by distance to the focus again
    bool anyDistant = false;
    std::vector<std::pair<float, NavMeshAgent*>> ranking;  // reused between rankings

    bool MakeCrowd(int capacity);
    // The mesh point nearest to `point` for a destination, as findNearestPoly finds it.
    dtPolyRef NearestDestination(const Vector3& point, int filter, float* nearest);
    void Place(NavMeshAgent* a);
    void Unplace(NavMeshAgent* a);
    bool Request(NavMeshAgent* a);
    void PushParams(NavMeshAgent* a);
    void Step(float dt);
    // Chooses which agents are steered in full (every one, unless the crowd is over its budget).
    void RankByFocus(float dt);
    void WriteBack(float dt);
    int FilterFor(int areaMask);
    dtCrowdAgent* AgentOf(const NavMeshAgent* a) const;
    dtCrowdAgentParams ParamsOf(const NavMeshAgent* a);
    void ApplyAreaCosts(dtQueryFilter& f) const;
};

void SetFilterMask(dtQueryFilter& f, int areaMask);
inline void ToDt(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vector3 FromDt(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace engine::nav_detail
