/*
 * Runs a scene's navigation on Detour: it builds the mesh, moves agents with a crowd and answers
 * point and path queries. Build makes mesh, query and crowd in that order and then places the
 * agents. Each update first rebuilds the tiles marked as changed, then steps the crowd: agents
 * moved by hand are placed anew, the rest are ranked by distance to the focus, and the results go
 * back to the transforms. An agent's _index is its slot in the current crowd, or -1 without one.
 * Filter slots also belong to the current crowd, so a new crowd numbers them afresh.
 */
#include "engine/nav/NavMeshWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/detail/NavBuild.h"
#include "engine/nav/detail/NavImpl.h"

namespace engine {

namespace nav_detail {

namespace {

// How far agents look for neighbours and walls, in agent radii. The library's demo uses 12; a
// crowd converging on one girl stays just as smooth at 8 for a third less steering work.
constexpr float kQueryRangeRadii = 8.0f;
// Agents steered by separation alone only need to know who is about to touch them.
constexpr float kDistantQueryRangeRadii = 4.0f;
// How often a crowd over its full-steering budget is ranked again by distance to the focus.
constexpr float kRankInterval = 0.25f;
constexpr float kPathOptimizationRadii = 30.0f;
// A destination that moved less than this slides the end of the current path instead of planning
// anew, so that agents chasing a moving target each frame do not flood the planner.
constexpr float kSlideDistance = 1.5f;
// An agent steered by separation alone (far from the player) follows its moving destination in
// steps of this much rather than every frame: a path's end a few footsteps behind a target tens of
// metres away changes nothing it does.
constexpr float kDistantFollowStep = 0.5f;

// Each preset starts from the parameters in slot 0 and replaces the same four fields, so it does
// not matter that the first pass has already changed slot 0.
void SetAvoidancePresets(dtCrowd& crowd) {
    // Index = ObstacleAvoidanceType; the library's low / medium / good / high quality presets.
    struct Preset {
        unsigned char divs, rings, depth;
    };
    const Preset presets[] = {{5, 2, 1}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 5; ++i) {
        dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = presets[i].divs;
        p.adaptiveRings = presets[i].rings;
        p.adaptiveDepth = presets[i].depth;
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

}  // namespace

// A polygon passes when its flags share a bit with the mask: mask 5 admits flag bits 0 and 2.
// Detour keeps these flags in 16 bits, so higher mask bits are cut off, and -1 stands for all of
// them.
void SetFilterMask(dtQueryFilter& f, int areaMask) {
    f.setIncludeFlags(static_cast<unsigned short>(areaMask == -1 ? 0xffff : (areaMask & 0xffff)));
    f.setExcludeFlags(0);
}

void NavImpl::ApplyAreaCosts(dtQueryFilter& f) const {
    for (int area = 0; area < NavMesh::AreaCount; ++area)
        f.setAreaCost(DetourArea(area), NavMesh::GetAreaCost(area));
}

// Returns the crowd filter slot for a mask, making one on first use. The position in filterMasks
// is the slot number, so entries must not be removed or reordered while the crowd lives.
int NavImpl::FilterFor(int areaMask) {
    for (size_t i = 0; i < filterMasks.size(); ++i)
        if (filterMasks[i] == areaMask)
            return static_cast<int>(i);
    if (!crowd)
        return 0;
    if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warn("navigation: more than {} different area masks in use; mask {} walks all areas",
                  DT_CROWD_MAX_QUERY_FILTER_TYPE, areaMask);
        // Slot 0 holds the all-areas filter, which MakeCrowd registers before any other.
        return 0;
    }
    int slot = static_cast<int>(filterMasks.size());
    filterMasks.push_back(areaMask);
    dtQueryFilter* f = crowd->getEditableFilter(slot);
    SetFilterMask(*f, areaMask);
    ApplyAreaCosts(*f);
    return slot;
}

dtCrowdAgent* NavImpl::AgentOf(const NavMeshAgent* a) const {
    return crowd && a->_index >= 0 ? crowd->getEditableAgent(a->_index) : nullptr;
}

dtCrowdAgentParams NavImpl::ParamsOf(const NavMeshAgent* a) {
    dtCrowdAgentParams p{};
    p.radius = a->_radius;
    p.height = a->_height;
    p.maxAcceleration = a->_acceleration;
    // A stopped agent keeps its slot and its target; a top speed of zero holds it.
    p.maxSpeed = a->_stopped ? 0.0f : a->_speed;
    p.collisionQueryRange = a->_radius * (a->_distant ? kDistantQueryRangeRadii : kQueryRangeRadii);
    p.pathOptimizationRange = a->_radius * kPathOptimizationRadii;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_TOPO;
    if (a->_avoidance != ObstacleAvoidanceType::None && !a->_distant)
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(a->_avoidance);
    // This may register a new filter, so ParamsOf changes the crowd's state, and its result is
    // valid for the current crowd alone.
    p.queryFilterType = static_cast<unsigned char>(FilterFor(a->_areaMask));
    p.userData = const_cast<NavMeshAgent*>(a);
    return p;
}

// Replaces the crowd with one of the given capacity and moves the placed agents over. Positions
// and velocities are copied out first, because resetting the crowd destroys them. On failure there
// is no crowd and the saved agents are left unplaced with _index -1.
bool NavImpl::MakeCrowd(int capacity) {
    // Agents keep their place and their heading through a regrown crowd.
    struct Saved {
        NavMeshAgent* agent;
        float pos[3], vel[3];
    };
    std::vector<Saved> saved;
    for (NavMeshAgent* a : agents)
        if (dtCrowdAgent* ag = AgentOf(a)) {
            Saved s{a, {}, {}};
            dtVcopy(s.pos, ag->npos);
            dtVcopy(s.vel, ag->vel);
            saved.push_back(s);
            a->_index = -1;
        }
    crowd.reset(dtAllocCrowd());
    filterMasks.clear();
    // The cached search names a filter slot of the old crowd; -1 matches no slot and forces a new
    // search.
    lastDestination.filter = -1;
    float maxRadius = settings.agentRadius;
    for (NavMeshAgent* a : agents) maxRadius = std::max(maxRadius, a->_radius);
    // Detour derives its search extents and neighbour grid from this radius. It gets twice the
    // largest one in use: 0.5 gives 1.0.
    if (!crowd || !crowd->init(capacity, maxRadius * 2.0f, mesh.get())) {
        Log::Error("navigation: the crowd of {} agents could not be made", capacity);
        crowd.reset();
        crowdCapacity = 0;
        return false;
    }
    crowdCapacity = capacity;
    SetAvoidancePresets(*crowd);
    // The list is empty here, so this takes slot 0, the fallback FilterFor relies on.
    FilterFor(NavMesh::AllAreas);
    for (Saved& s : saved) {
        dtCrowdAgentParams p = ParamsOf(s.agent);
        s.agent->_index = crowd->addAgent(s.pos, &p);
        if (dtCrowdAgent* ag = AgentOf(s.agent)) {
            // addAgent starts an agent at rest, so the old velocity is put back afterwards.
            dtVcopy(ag->vel, s.vel);
            // Paths were lost with the old crowd, so agents still under way plan again.
            if (s.agent->_hasDestination && !s.agent->_arrived)
                Request(s.agent);
        }
    }
    return true;
}

// Puts an agent into the crowd at the nearest point of the mesh its mask allows. Does nothing
// without a crowd or for an agent already placed, so it can be called repeatedly.
void NavImpl::Place(NavMeshAgent* a) {
    if (!crowd || a->_index >= 0)
        return;
    const dtQueryFilter* f = crowd->getFilter(FilterFor(a->_areaMask));
    Vector3 pos = a->transform()->position() - Vector3::up() * a->_baseOffset;
    float p[3], ext[3], nearest[3];
    ToDt(pos, p);
    // Searches at least 2 units to each side: radius 0.5 gives 2, radius 3 gives 6.
    float reach = std::max(2.0f, a->_radius * 2.0f);
    ext[0] = ext[2] = reach;
    ext[1] = std::max(2.0f, a->_height);
    dtPolyRef ref = 0;
    query->findNearestPoly(p, ext, f, &ref, nearest);
    if (!ref) {
        if (!a->_warnedOffMesh)
            Log::Warn("navigation: '{}' is too far from the navigation mesh to walk on it",
                      a->gameObject()->name());
        a->_warnedOffMesh = true;
        return;
    }
    dtCrowdAgentParams params = ParamsOf(a);
    int idx = crowd->addAgent(nearest, &params);
    // addAgent returns a negative index when the crowd is full, so the capacity is doubled and the
    // agent tried once more. The parameters are made again because the new crowd has renumbered
    // its filter slots.
    if (idx < 0 && MakeCrowd(crowdCapacity * 2)) {
        params = ParamsOf(a);
        idx = crowd->addAgent(nearest, &params);
    }
    if (idx < 0)
        return;
    a->_index = idx;
    if (a->_updatePosition)
        a->transform()->SetPosition(FromDt(nearest) + Vector3::up() * a->_baseOffset);
    // Read after the move above, so that Step does not take this placement for a move by hand.
    a->_writtenVersion = a->transform()->version();
    if (a->_hasDestination && !a->_arrived)
        Request(a);
}

void NavImpl::Unplace(NavMeshAgent* a) {
    if (crowd && a->_index >= 0)
        crowd->removeAgent(a->_index);
    a->_index = -1;
}

// Finds the polygon nearest to a destination and remembers the last search, so that many agents
// sent to the same point share one. Misses are remembered too, as ref 0. Whatever changes the mesh
// or the filters must set lastDestination.filter to -1, or a stale polygon comes back.
dtPolyRef NavImpl::NearestDestination(const Vector3& point, int filter, float* nearest) {
    Destination& d = lastDestination;
    float p[3];
    ToDt(point, p);
    if (d.filter != filter || std::memcmp(d.point, p, sizeof p) != 0) {
        float ext[3] = {4, 8, 4};
        d.ref = 0;
        dtVcopy(d.nearest, p);
        query->findNearestPoly(p, ext, crowd->getFilter(filter), &d.ref, d.nearest);
        dtVcopy(d.point, p);
        d.filter = filter;
    }
    dtVcopy(nearest, d.nearest);
    return d.ref;
}

// Passes the agent's destination to the crowd in the cheapest way that will do: leave the path
// alone, slide its end, or plan anew. With a valid path and a target that moved 0.3, a distant
// agent keeps its path and a near one slides; after a move of 2 both plan anew. Returns false if
// no polygon lies near the destination or the crowd refuses the request.
bool NavImpl::Request(NavMeshAgent* a) {
    dtCrowdAgent* ag = AgentOf(a);
    if (!ag)
        return false;
    const dtQueryFilter* f = crowd->getFilter(ag->params.queryFilterType);
    float nearest[3];
    const dtPolyRef ref = NearestDestination(a->_destination, ag->params.queryFilterType, nearest);
    if (!ref)
        return false;
    Vector3 target = FromDt(nearest);
    float moved = Vector3::Distance(target, a->_target);
    // These states mean a path exists or is being planned. An arrived agent does not count, so it
    // gets a new request even for the same spot.
    bool following = !a->_arrived && ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
                     ag->targetState != DT_CROWDAGENT_TARGET_FAILED &&
                     ag->targetState != DT_CROWDAGENT_TARGET_VELOCITY;
    if (following && moved < (a->_distant ? kDistantFollowStep : 1e-3f))
        return true;
    if (following && ag->targetState == DT_CROWDAGENT_TARGET_VALID && moved < kSlideDistance &&
        ag->corridor.moveTargetPosition(nearest, query.get(), f)) {
        Vector3 slid = FromDt(ag->corridor.getTarget());
        // The slide moves along the surface and can stop at an edge short of the target; anything
        // 0.1 or more away falls through to a new plan.
        if (Vector3::Distance(slid, target) < 0.1f) {
            // The crowd keeps its own copy of the target beside the corridor's. Both must agree,
            // or a later replan would head for the old point.
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            ag->targetRef = ag->corridor.getLastPoly();
            a->_target = slid;
            return true;
        }
    }
    if (!crowd->requestMoveTarget(a->_index, ref, nearest))
        return false;
    a->_target = target;
    a->_arrived = false;
    return true;
}

// The crowd works on a copy of the parameters, so a changed agent field has no effect there until
// it is pushed.
void NavImpl::PushParams(NavMeshAgent* a) {
    if (a->_index < 0)
        return;
    dtCrowdAgentParams p = ParamsOf(a);
    crowd->updateAgentParameters(a->_index, &p);
}

void NavImpl::Step(float dt) {
    if (!crowd)
        return;
    for (NavMeshAgent* a : agents) {
        // A version other than the one last recorded means something else moved the transform.
        // Agents without a slot are passed over, so one that finds no mesh at its new position is
        // not retried here.
        if (a->_index < 0 || a->transform()->version() == a->_writtenVersion)
            continue;
        // Moved by hand since the crowd last placed it: start again from there, same destination.
        Unplace(a);
        Place(a);
    }
    // With time standing still, moves by hand are still taken up but nobody walks.
    if (dt <= 0)
        return;
    RankByFocus(dt);
    crowd->update(dt, nullptr);
    WriteBack(dt);
}

// Gives full steering to the agents nearest the focus, up to the budget, and marks the others
// distant, which costs them obstacle avoidance and half their query range. Between rankings the
// marks may be up to kRankInterval out of date.
void NavImpl::RankByFocus(float dt) {
    const size_t budget = NavMeshWorld::FullSteeringAgents;
    if (!hasFocus || agents.size() <= budget) {
        // Restores full steering once when the focus is gone or the crowd fits the budget;
        // clearing anyDistant makes later calls cheap.
        if (anyDistant)
            for (NavMeshAgent* a : agents)
                if (a->_distant) {
                    a->_distant = false;
                    PushParams(a);
                }
        anyDistant = false;
        return;
    }
    untilRanked -= dt;
    // While no ranking is in force the timer is ignored, so the first one happens at once.
    if (anyDistant && untilRanked > 0)
        return;
    untilRanked = kRankInterval;
    ranking.clear();
    for (NavMeshAgent* a : agents)
        if (const dtCrowdAgent* ag = AgentOf(a)) {
            // Squared distance on the ground plane; height is left out, and the order is the same
            // without the root.
            const float dx = ag->npos[0] - focus.x, dz = ag->npos[2] - focus.z;
            ranking.emplace_back(dx * dx + dz * dz, a);
        }
    // The nearest agents only have to come before the others, so a partition is enough and a full
    // sort is not needed.
    if (ranking.size() > budget)
        std::nth_element(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(budget),
                         ranking.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < ranking.size(); ++i) {
        NavMeshAgent* a = ranking[i].second;
        const bool distant = i >= budget;
        // Parameters are pushed just for agents that changed sides.
        if (a->_distant != distant) {
            a->_distant = distant;
            PushParams(a);
        }
    }
    anyDistant = true;
}

// Copies the crowd's results to the transforms after an update, and ends the walk of agents within
// their stopping distance.
void NavImpl::WriteBack(float dt) {
    for (NavMeshAgent* a : agents) {
        dtCrowdAgent* ag = AgentOf(a);
        if (!ag)
            continue;
        if (a->_hasDestination && !a->_arrived && a->_stoppingDistance > 0 &&
            ag->targetState == DT_CROWDAGENT_TARGET_VALID && a->remainingDistance() <= a->_stoppingDistance) {
            // Dropping the target and zeroing the velocities makes the agent stand at once instead
            // of braking past the point. _arrived then keeps a regrown crowd from sending it off
            // again.
            crowd->resetMoveTarget(a->_index);
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            a->_arrived = true;
        }
        Transform* t = a->transform();
        if (a->_updatePosition) {
            Vector3 pos = FromDt(ag->npos) + Vector3::up() * a->_baseOffset;
            if (pos != t->position())
                t->SetPosition(pos);
        }
        if (a->_updateRotation) {
            // The vertical part is dropped so that slopes do not tilt the agent.
            Vector3 v(ag->vel[0], 0, ag->vel[2]);
            // The square of speed 0.1; below that the direction is mostly jitter, so the agent
            // keeps its heading.
            if (v.SqrMagnitude() > 0.01f) {
                Quaternion to = Quaternion::LookRotation(v);
                t->SetRotation(Quaternion::RotateTowards(t->rotation(), to, a->_angularSpeed * dt));
            }
        }
        // Taken after both writes, so that the next Step sees them as the crowd's own.
        a->_writtenVersion = t->version();
    }
}

}  // namespace nav_detail

using namespace nav_detail;

NavMeshWorld::NavMeshWorld() : _impl(std::make_unique<NavImpl>()) {}

// Agents may outlive the world, so their links to it are cut first. Crowd and query hold plain
// pointers to the mesh and must go before it.
NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* a : _impl->agents) {
        a->_world = nullptr;
        a->_index = -1;
    }
    _impl->crowd.reset();
    _impl->query.reset();
    _impl->mesh.reset();
}

// Changed tiles come first, so agents steer on the new ground in the same update.
void NavMeshWorld::OnAfterUpdate() {
    if (!_impl->dirty.empty())
        RebuildChanged();
    _impl->Step(Time::deltaTime());
}

void NavMeshWorld::MarkChanged(const Bounds& region) {
    // Without a mesh there is nothing to patch; a later Build reads the whole scene anyway.
    if (_impl->mesh)
        _impl->dirty.emplace_back(region.Min(), region.Max());
}

// Replaces the tiles touched by the marked regions and returns how many distinct ones that was.
// The mesh object itself stays, so the query and the crowd that point to it remain in use.
int NavMeshWorld::RebuildChanged() {
    NavImpl& n = *_impl;
    if (!n.mesh || !n.scene || n.dirty.empty()) {
        n.dirty.clear();
        return 0;
    }
    std::vector<TileCoord> tiles;
    // Neighbouring regions often touch the same tile; each tile is listed once so that it is built
    // once.
    for (const auto& [lo, hi] : n.dirty)
        for (TileCoord t : TilesTouching(n.settings, n.grid, lo, hi))
            if (std::find_if(tiles.begin(), tiles.end(),
                             [&](TileCoord o) { return o.x == t.x && o.y == t.y; }) == tiles.end())
                tiles.push_back(t);
    n.dirty.clear();
    // The remembered polygon may lie in a tile about to be removed.
    n.lastDestination.filter = -1;
    const BuildInput input = Gather(*n.scene, n.settings);
    for (const TileData& built : BuildTiles(input, n.settings, n.grid, tiles)) {
        // The old tile has to go first, because addTile refuses a place that is taken. The
        // counters are lowered while its header can still be read.
        if (const dtMeshTile* old = n.mesh->getTileAt(built.x, built.y, 0); old && old->header) {
            n.polygons -= old->header->polyCount;
            --n.tiles;
            n.mesh->removeTile(n.mesh->getTileRef(old), nullptr, nullptr);
        }
        // Nothing walkable is left in this tile, so its place stays empty.
        if (!built.data)
            continue;
        // With DT_TILE_FREE_DATA the mesh owns the data once the call succeeds; after a failure it
        // still belongs to this function, which frees it.
        if (dtStatusFailed(n.mesh->addTile(built.data, built.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            Log::Error("navigation: tile ({}, {}) could not be put back; agents avoid it", built.x, built.y);
            dtFree(built.data);
            continue;
        }
        ++n.tiles;
        if (const dtMeshTile* tile = n.mesh->getTileAt(built.x, built.y, 0); tile && tile->header)
            n.polygons += tile->header->polyCount;
    }
    return static_cast<int>(tiles.size());
}

// Moves the agents without rebuilding changed regions; those wait for OnAfterUpdate or
// RebuildChanged.
void NavMeshWorld::Step(float dt) {
    _impl->Step(dt);
}

void NavMeshWorld::SetFocus(const Vector3& point) {
    _impl->focus = point;
    _impl->hasFocus = true;
}

// The next step with time passing returns distant agents to full steering.
void NavMeshWorld::ClearFocus() {
    _impl->hasFocus = false;
}

bool NavMeshWorld::fullySteered(const NavMeshAgent& agent) const {
    return agent._world == this && agent._index >= 0 && !agent._distant;
}

// Throws away the old navigation data and builds it for the whole scene. Agents stay registered
// and are placed again at the end. When nothing is walkable or the query cannot be made, it
// returns false with no mesh, and the queries then answer false.
bool NavMeshWorld::Build(Scene& scene, const NavMeshBuildSettings& settings) {
    auto start = std::chrono::steady_clock::now();
    NavImpl& n = *_impl;
    // These slots belong to the crowd destroyed on the next line. Clearing them also means
    // MakeCrowd has nobody to carry over.
    for (NavMeshAgent* a : n.agents) a->_index = -1;
    n.crowd.reset();
    n.query.reset();
    n.mesh.reset();
    n.tiles = n.polygons = 0;
    n.dirty.clear();
    n.lastDestination.filter = -1;
    // Kept for RebuildChanged, so the scene must outlive its use there.
    n.scene = &scene;
    n.settings = settings;
    BuildInput input = Gather(scene, settings);
    BuildResult result = BuildTiled(input, settings);
    if (!result.mesh || result.polygons == 0) {
        Log::Warn("navigation: nothing walkable in scene '{}' ({} boxes, {} triangles)", scene.name(),
                  input.solids.size(), input.triangleCount());
        return false;
    }
    n.mesh = std::move(result.mesh);
    n.grid = result.grid;
    n.tiles = result.tiles;
    n.polygons = result.polygons;
    n.query.reset(dtAllocNavMeshQuery());
    // The 4096 search nodes bound how far one path search can spread; a search that runs out gives
    // a partial path.
    if (!n.query || dtStatusFailed(n.query->init(n.mesh.get(), 4096))) {
        Log::Error("navigation: the mesh query could not be made");
        n.query.reset();
        n.mesh.reset();
        return false;
    }
    // Doubles until at least half the slots are spare: 100 agents get 256, 200 agents get 512.
    int capacity = 256;
    while (capacity < static_cast<int>(n.agents.size()) * 2) capacity *= 2;
    // Mesh and query stay when this fails, so point and path queries still work without a crowd.
    if (!n.MakeCrowd(capacity))
        return false;
    for (NavMeshAgent* a : n.agents)
        if (a->isActiveAndEnabled())
            n.Place(a);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("navigation mesh of '{}': {} tiles, {} polygons from {} boxes and {} triangles in {:.1f} ms{}",
              scene.name(), n.tiles, n.polygons, input.solids.size(), input.triangleCount(), ms,
              result.source == MeshSource::Kept    ? ", joined from the tiles of an earlier build"
              : result.source == MeshSource::File  ? ", read from the cache folder"
              : result.source == MeshSource::Baked ? ", read from the baked meshes"
                                                   : "");
    return true;
}

bool NavMeshWorld::hasMesh() const {
    return _impl->mesh != nullptr;
}
const NavMeshBuildSettings& NavMeshWorld::settings() const {
    return _impl->settings;
}
int NavMeshWorld::tileCount() const {
    return _impl->tiles;
}
int NavMeshWorld::polygonCount() const {
    return _impl->polygons;
}
size_t NavMeshWorld::agentCount() const {
    return _impl->agents.size();
}
dtNavMesh* NavMeshWorld::nativeMesh() {
    return _impl->mesh.get();
}
// Borrowed, and null without a crowd. Do not keep it: Build replaces the crowd, and so does Place
// when it needs more room.
dtCrowd* NavMeshWorld::nativeCrowd() {
    return _impl->crowd.get();
}

// Finds the nearest point of the mesh within maxDistance. On failure the hit holds an infinite
// position and distance with hit false.
bool NavMeshWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                                  int areaMask) const {
    hit = NavMeshHit{};
    hit.position = Vector3(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    hit.distance = Mathf::Infinity;
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!_impl->query || !(maxDistance >= 0))
        return false;
    dtQueryFilter f;
    SetFilterMask(f, areaMask);
    _impl->ApplyAreaCosts(f);
    float p[3], nearest[3];
    ToDt(source, p);
    // Callers may pass infinity; the cap keeps the search box finite.
    float r = std::min(maxDistance, 1e4f);
    float ext[3] = {r, r, r};
    dtPolyRef ref = 0;
    _impl->query->findNearestPoly(p, ext, &f, &ref, nearest);
    if (!ref)
        return false;
    Vector3 found = FromDt(nearest);
    float d = Vector3::Distance(found, source);
    // The search covers a box, whose corners lie farther off than its sides: with maxDistance 1 a
    // corner is about 1.73 away.
    if (d > maxDistance)
        return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unchecked lookup will do because ref has just come from this mesh.
    _impl->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    int area = EngineArea(poly->getArea());
    hit.position = found;
    hit.distance = d;
    // Area 3 becomes mask 8; an area outside the engine's range gives 0.
    hit.mask = area >= 0 && area < NavMesh::AreaCount ? 1 << area : 0;
    hit.hit = true;
    return true;
}

// Plans a path between the mesh points nearest to source and target. It returns true for a
// complete path only; a partial one returns false but still fills the corners, so callers that
// accept it must look at the status.
bool NavMeshWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                 NavMeshPath& path) const {
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    dtNavMeshQuery* q = _impl->query.get();
    if (!q)
        return false;
    dtQueryFilter f;
    SetFilterMask(f, areaMask);
    _impl->ApplyAreaCosts(f);
    // Both ends must have mesh within a box reaching 2 units sideways and 4 up and down.
    float s[3], e[3], sp[3], ep[3], ext[3] = {2, 4, 2};
    ToDt(source, s);
    ToDt(target, e);
    dtPolyRef sref = 0, eref = 0;
    q->findNearestPoly(s, ext, &f, &sref, sp);
    q->findNearestPoly(e, ext, &f, &eref, ep);
    if (!sref || !eref)
        return false;
    constexpr int kMaxPolys = 2048, kMaxCorners = 512;
    std::vector<dtPolyRef> polys(kMaxPolys);
    int n = 0;
    q->findPath(sref, eref, sp, ep, &f, polys.data(), &n, kMaxPolys);
    if (n == 0)
        return false;
    // When the goal cannot be reached, findPath ends at the polygon it got closest with. A route
    // longer than kMaxPolys is cut off and counts as partial too.
    bool partial = polys[static_cast<size_t>(n - 1)] != eref;
    // The end moves onto the last polygon reached, so the corners stop there and do not run on to
    // the unreachable target.
    if (partial)
        q->closestPointOnPoly(polys[static_cast<size_t>(n - 1)], ep, ep, nullptr);
    std::vector<float> verts(kMaxCorners * 3);
    int corners = 0;
    // Pulls the chain of polygons tight into corner points, at most kMaxCorners of them.
    q->findStraightPath(sp, ep, polys.data(), n, verts.data(), nullptr, nullptr, &corners, kMaxCorners);
    for (int i = 0; i < corners; ++i) path.corners.push_back(FromDt(&verts[static_cast<size_t>(i) * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return !partial;
}

// Appends one line for each polygon edge to draw and leaves what is already in the list.
void NavMeshWorld::CollectDebugLines(std::vector<DebugLine>& out) const {
    const dtNavMesh* mesh = _impl->mesh.get();
    if (!mesh)
        return;
    const Color outer(0.05f, 0.2f, 0.35f), inner(0.45f, 0.75f, 1.0f, 0.6f);
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (!tile || !tile->header)
            continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
                continue;
            int area = EngineArea(poly.getArea());
            // Areas other than the walkable one shift towards orange by a fifth for each step of
            // their number: area 3 is blended by 0.6.
            Color tint =
                area == NavMesh::WalkableArea ? inner : Color::Lerp(inner, Color::Hex(0xffaa33), 0.2f * area);
            for (int j = 0; j < poly.vertCount; ++j) {
                // Detour stores 0 for an edge with no neighbour, a flag for an edge on the tile
                // border, and otherwise the neighbour's index plus one.
                unsigned short nei = poly.neis[j];
                bool boundary = nei == 0;
                // An inner edge is drawn by the polygon with the lower index: polygon 5 skips the
                // edge it shares with polygon 3. Border edges carry the flag and pass this test.
                if (!boundary && !(nei & DT_EXT_LINK) && nei - 1 < p)
                    continue;  // drawn from the other side
                // Lifted slightly so that the lines do not sink into the ground they lie on.
                Vector3 a = FromDt(&tile->verts[poly.verts[j] * 3]) + Vector3::up() * 0.05f;
                Vector3 b =
                    FromDt(&tile->verts[poly.verts[(j + 1) % poly.vertCount] * 3]) + Vector3::up() * 0.05f;
                out.push_back({a, b, boundary ? outer : tint});
            }
        }
    }
}

// Crowd filters hold copies of the area costs, so a changed cost must be copied into each slot.
// SamplePosition and CalculatePath fill a new filter on each call and need no refresh.
void NavMeshWorld::RefreshAreaCosts() {
    _impl->lastDestination.filter = -1;
    if (!_impl->crowd)
        return;
    for (size_t i = 0; i < _impl->filterMasks.size(); ++i)
        _impl->ApplyAreaCosts(*_impl->crowd->getEditableFilter(static_cast<int>(i)));
}

// Stores a plain pointer, so the agent must be removed before it is destroyed. It joins the list
// before Place, so that a crowd regrown there allows for its radius.
void NavMeshWorld::Add(NavMeshAgent* agent) {
    _impl->agents.push_back(agent);
    agent->_world = this;
    _impl->Place(agent);
}

// The crowd slot is released while _index still names it. Clearing _distant lets the agent start
// with full steering if it is added again.
void NavMeshWorld::Remove(NavMeshAgent* agent) {
    _impl->Unplace(agent);
    std::erase(_impl->agents, agent);
    agent->_world = nullptr;
    agent->_distant = false;
}

}  // namespace engine
