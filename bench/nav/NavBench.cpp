// Navigation in the benchmark city: building its mesh, and a crowd of agents running to one target,
// each beside the raw library doing the same work (a single-tile Recast build of the same
// geometry; a bare DetourCrowd with the engine crowd's settings).
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/physics/BenchCity.h"
#include "engine/core/Log.h"
#include "engine/loop/EngineServices.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"

namespace {

using namespace engine;

// Times navigation mesh builds and crowd ticks in one shared city, through the engine and through
// Recast and Detour called directly. City() makes the scene and its default mesh on first use, and
// each benchmark begins by asking for it. The engine's build benchmark replaces that mesh and puts
// the default back at the end, because both crowds run on whatever NavMesh::World() holds.
// StartPoints reseeds the generator, so equal seeds scatter both crowds alike. The engine's
// services have to be installed before any of this runs.
struct CityScene {
    bench::City city;
    NavMeshBuildSettings settings;
    Vector3 target;
};

// Built once and kept until the process ends: the pointer is never deleted, so no destructor of it
// runs at exit. The benchmarks call this ahead of their timed loops, which keeps the city's
// construction out of the results.
CityScene& City() {
    static CityScene* s = [] {
        SceneManager::Reset();
        auto* c = new CityScene;
        c->city = bench::BuildCity();
        // The middle entry of the list, index 60 of 121 for instance; the list must not be empty.
        c->target = c->city.streetPoints[c->city.streetPoints.size() / 2];
        NavMesh::Build(SceneManager::GetActiveScene(), c->settings);
        return c;
    }();
    return *s;
}

void BM_NavMeshBuild(benchmark::State& state) {
    CityScene& c = City();
    // A copy, so that the thread count and partition tried here do not leak into the shared
    // settings.
    NavMeshBuildSettings s = c.settings;
    s.threads = static_cast<int>(state.range(0));
    if (state.range(1) == 1)
        s.partition = NavMeshPartition::Watershed;
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(SceneManager::GetActiveScene(), s));
    // Read before the default mesh is restored below, so the counters describe the mesh that was
    // timed.
    state.counters["polygons"] = NavMesh::World()->polygonCount();
    state.counters["tiles"] = NavMesh::World()->tileCount();
    NavMesh::Build(SceneManager::GetActiveScene(), c.settings);
}
// threads 0: one builder per core (at most 8); partition 0: the default (monotone), 1: watershed.
BENCHMARK(BM_NavMeshBuild)
    ->ArgNames({"threads", "watershed"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The library's own single-mesh pipeline (as in its demo: watershed regions) over the same boxes
// given as triangles, at the same cell size, on one thread.
void BM_NavMeshBuildRaw(benchmark::State& state) {
    CityScene& c = City();
    std::vector<float> verts;
    std::vector<int> tris;
    // Appends a box as eight corners and ten triangles. The bits of i choose the side: bit 0 for
    // x, bit 1 for y, bit 2 for z, so corner 5 (binary 101) is +x, -y, +z. The face table depends
    // on this numbering.
    auto box = [&](const Transform* t, const Vector3& half) {
        const Matrix4x4& m = t->localToWorldMatrix();
        // Three floats make a vertex, so the second box, starting at 24 floats, has base 8.
        int base = static_cast<int>(verts.size() / 3);
        for (int i = 0; i < 8; ++i) {
            Vector3 w = m.MultiplyPoint(
                {i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z});
            verts.insert(verts.end(), {w.x, w.y, w.z});
        }
        // Top (walkable on the ground, where it counts) and the four walls; bottoms add nothing.
        const int faces[5][4] = {{2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        // A quad a, b, c, d becomes triangles a, b, c and a, c, d. The winding matters: for half
        // sizes of 1 the top's first triangle has the normal (0,0,2) x (2,0,2) = (0,4,0), pointing
        // up. Reversed, Recast would not mark it walkable.
        for (const auto& f : faces)
            tris.insert(tris.end(),
                        {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
    };
    for (auto& root : SceneManager::GetActiveScene().roots()) {
        auto* bc = root->GetComponent<BoxCollider>();
        if (bc)
            box(root->transform(), bc->size() * 0.5f);
    }
    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
    const NavMeshBuildSettings& s = c.settings;
    int polys = 0;
    for (auto _ : state) {
        // False turns off Recast's logging and timers, keeping their cost out of the measurement.
        rcContext ctx(false);
        rcConfig cfg{};
        cfg.cs = s.cellSize;
        cfg.ch = s.cellHeight;
        cfg.walkableSlopeAngle = s.agentSlope;
        // World sizes become whole cells, rounded towards the stricter side: height and radius up,
        // climb down. With 0.3 cells, a height of 2 gives 7 and a climb of 0.5 gives 1.
        cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
        cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
        cfg.maxSimplificationError = 1.3f;
        // Region areas are counted in cells, hence the division by the area of one cell: with a
        // cell size of 0.5, the 20 below becomes 80 cells.
        cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
        cfg.mergeRegionArea = static_cast<int>(20 / (cfg.cs * cfg.cs));
        cfg.maxVertsPerPoly = 6;
        cfg.detailSampleDist = s.detailSampleDistance;
        cfg.detailSampleMaxError = cfg.ch;
        rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        rcHeightfield* hf = rcAllocHeightfield();
        rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
        // Zero is Recast's null area. The marking step only writes to triangles gentle enough to
        // walk on, so the others must already be zero.
        std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt,
                                areas.data());
        rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf, cfg.walkableClimb);
        // This filter can make a span walkable again above a low step, so it runs before the two
        // that take walkability away.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
        rcFreeHeightField(hf);
        // Shrinking the walkable area by the agent's radius has to precede the regions, or the
        // polygons would reach right up to the walls.
        rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
        // The watershed regions on the next line are grown from this distance field.
        rcBuildDistanceField(&ctx, *chf);
        rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
        rcContourSet* cset = rcAllocContourSet();
        rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset);
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh);
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        // Samples heights from the compact heightfield, which therefore cannot be freed any
        // earlier.
        rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
        polys = pmesh->npolys;
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_NavMeshBuildRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start points spread over the streets, the same for both crowds.
std::vector<Vector3> StartPoints(int n, uint64_t seed) {
    // Called before seeding, since a first call builds the city and any random draws there would
    // shift the sequence.
    CityScene& c = City();
    Random::InitState(seed);
    std::vector<Vector3> out;
    for (int i = 0; i < n; ++i) {
        Vector3 p = c.city.streetPoints[static_cast<size_t>(
            Random::Range(0, static_cast<int>(c.city.streetPoints.size())))];
        out.push_back(p + Vector3(Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)));
    }
    return out;
}

constexpr int kTicksPerRun = 600;  // ten seconds of running before the crowd is scattered again
constexpr float kTick = 1.0f / 60.0f;

// `focus` 1: the crowd is watched from its target, as the player's rig does in play, so past its
// full-steering budget the agents farther from it steer by separation alone.
void BM_CrowdUpdate(benchmark::State& state) {
    CityScene& c = City();
    const int n = static_cast<int>(state.range(0));
    const bool watched = state.range(1) != 0;
    std::vector<Ref<GameObject>> objects;
    std::vector<NavMeshAgent*> agents;
    uint64_t seed = 1;
    // Each scatter takes the next seed, counting from 1 as the raw crowd does, so the same round
    // starts from the same points in both. It indexes agents, so they must all be created first.
    auto scatter = [&] {
        std::vector<Vector3> starts = StartPoints(n, seed++);
        for (int i = 0; i < n; ++i) {
            agents[static_cast<size_t>(i)]->Warp(starts[static_cast<size_t>(i)]);
            agents[static_cast<size_t>(i)]->SetDestination(c.target);
        }
    };
    for (int i = 0; i < n; ++i) {
        GameObject* g = GameObject::Create("Agent");
        objects.emplace_back(g);
        agents.push_back(g->AddComponent<NavMeshAgent>());
    }
    scatter();
    NavMeshWorld* w = NavMesh::World();
    // The world outlives this benchmark, so the focus is set or cleared explicitly for every run.
    if (watched)
        w->SetFocus(c.target);
    else
        w->ClearFocus();
    int tick = 0;
    for (auto _ : state) {
        // Steps navigation alone, leaving the rest of a game frame out of the time.
        w->Step(kTick);
        // The counter is raised first, so the first new scatter follows tick 600. Warping and
        // setting destinations are not timed.
        if (++tick % kTicksPerRun == 0) {
            state.PauseTiming();
            scatter();
            state.ResumeTiming();
        }
    }
    // Has to be counted while the agents still exist, before the objects are destroyed below.
    state.counters["fully_steered"] = static_cast<double>(
        std::count_if(agents.begin(), agents.end(), [&](NavMeshAgent* a) { return w->fullySteered(*a); }));
    w->ClearFocus();
    for (auto& o : objects) DestroyImmediate(o.Get());
    state.counters["agents"] = n;
}
BENCHMARK(BM_CrowdUpdate)
    ->ArgNames({"agents", "focus"})
    ->ArgsProduct({{100, 200, 500, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The bare library: dtCrowd on the same mesh doing the engine crowd's work: the same agents
// (radius 0.5, height 2, speed 3.5), neighbours searched within 8 radii, the same steering options
// (no visibility optimisation) and the same avoidance presets (NavMeshWorld.cpp), `avoidance` being
// an ObstacleAvoidanceType (1, low quality, is the agents' default; 4 the high quality preset).
void BM_CrowdUpdateRaw(benchmark::State& state) {
    CityScene& c = City();
    const int n = static_cast<int>(state.range(0));
    const int avoidance = static_cast<int>(state.range(1));
    // Borrowed from the engine's world, which must keep this mesh for as long as the crowd and the
    // query use it.
    dtNavMesh* mesh = NavMesh::World()->nativeMesh();
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    // Room for exactly n agents, with a largest radius of 1, twice that of the agents added.
    crowd->init(n, 0.5f * 2.0f, mesh);
    struct Preset {
        unsigned char divs, rings, depth;
    };
    // Indexed by avoidance type: type 4 samples 7 divisions and 3 rings at depth 3.
    const Preset presets[] = {{5, 2, 1}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 5; ++i) {
        // Starts from slot 0 so the fields not set here keep the library's values. The first pass
        // rewrites slot 0 itself, but later passes override the same four fields, so nothing
        // carries over.
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = presets[i].divs;
        p.adaptiveRings = presets[i].rings;
        p.adaptiveDepth = presets[i].depth;
        crowd->setObstacleAvoidanceParams(i, &p);
    }
    dtCrowdAgentParams ap{};
    ap.radius = 0.5f;
    ap.height = 2.0f;
    ap.maxAcceleration = 8.0f;
    ap.maxSpeed = 3.5f;
    ap.collisionQueryRange = ap.radius * 8.0f;
    ap.pathOptimizationRange = ap.radius * 30.0f;
    ap.separationWeight = 2.0f;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_TOPO |
                     DT_CROWD_OBSTACLE_AVOIDANCE;
    ap.obstacleAvoidanceType = static_cast<unsigned char>(avoidance);
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(),
                                                                     dtFreeNavMeshQuery);
    query->init(mesh, 2048);
    // The agents use filter 0 as well, since their zeroed parameters select it, so points are
    // looked up under the rules they walk by.
    const dtQueryFilter* filter = crowd->getFilter(0);
    // Half extents: polygons are sought in a box 8 wide, 16 high and 8 deep around the point.
    const float ext[3] = {4, 8, 4};
    float tp[3] = {c.target.x, c.target.y, c.target.z}, tnear[3];
    dtPolyRef tref = 0;
    query->findNearestPoly(tp, ext, filter, &tref, tnear);
    uint64_t seed = 1;
    auto scatter = [&] {
        // Detour's agent count is the capacity, idle slots included, hence the active test. Old
        // agents must go first, because a full crowd takes no more.
        for (int i = 0; i < crowd->getAgentCount(); ++i)
            if (crowd->getAgent(i)->active)
                crowd->removeAgent(i);
        for (const Vector3& s : StartPoints(n, seed++)) {
            float sp[3] = {s.x, s.y, s.z}, nearest[3];
            dtPolyRef ref = 0;
            // A start is shifted by up to 3 units on x and z, so it is moved onto the mesh before
            // an agent is placed.
            query->findNearestPoly(sp, ext, filter, &ref, nearest);
            int idx = crowd->addAgent(nearest, &ap);
            if (idx >= 0)
                crowd->requestMoveTarget(idx, tref, tnear);
        }
    };
    scatter();
    int tick = 0;
    for (auto _ : state) {
        crowd->update(kTick, nullptr);
        if (++tick % kTicksPerRun == 0) {
            state.PauseTiming();
            scatter();
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = n;
}
BENCHMARK(BM_CrowdUpdateRaw)
    ->ArgNames({"agents", "avoidance"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Args({500, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Logs go to stderr, so the JSON report on stdout stays clean.
int main(int argc, char** argv) {
    // Comes first, so that anything logged while the services are installed already obeys the
    // level.
    engine::Log::Init(spdlog::level::warn);
    engine::EngineServices::Install();
    // Removes the flags it recognises from argv, so the check below sees only what is left and
    // ends with status 1 if that includes an unknown argument.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
