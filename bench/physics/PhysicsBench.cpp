// Scene queries in the benchmark city with 500 walkers, beside the same queries made straight on
// the Bullet world underneath (the raw library baseline).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "bench/physics/BenchCity.h"
#include "engine/core/Log.h"
#include "engine/loop/EngineServices.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

// The inputs shared by the benchmarks here: walkers holds one query centre per walker, at the
// middle of its capsule and not at its feet, and rays holds 4096 rays for the two raycast
// benchmarks.
struct Scene500 {
    std::vector<Vector3> walkers;
    std::vector<Ray> rays;
};

// Builds the scene on the first call and hands out the same one afterwards, so the engine queries
// and the raw Bullet ones run against the same bodies. It creates game objects, so main installs
// the engine services first.
const Scene500& World() {
    static Scene500 s = [] {
        SceneManager::Reset();
        Scene500 out;
        bench::City city = bench::BuildCity();
        // BuildCity has its own seed and draws a varying amount of numbers; seeding again keeps
        // walkers and rays the same if the building draws change.
        Random::InitState(99);
        for (int i = 0; i < 500; ++i) {
            Vector3 p = city.streetPoints[static_cast<size_t>(
                Random::Range(0, static_cast<int>(city.streetPoints.size())))];
            // A street corner lies 15 units from the block centres on each axis. A shift of 4
            // leaves at least 11, beyond the half width of 10 of the widest unturned building,
            // with room for the capsule radius of 0.4.
            p += Vector3(Random::Range(-4.0f, 4.0f), 0, Random::Range(-4.0f, 4.0f));
            bench::Walker(p);
            out.walkers.push_back(p + Vector3(0, 0.9f, 0));
        }
        // The one body on the hostage layer, so the masked overlap search has something to find.
        // The points form rows of 19, so index 180 is row 9, column 9: the corner at the city's
        // centre.
        bench::Walker(city.streetPoints[180], bench::kHostageLayer)->SetName("Girl");
        // The count must stay a power of two, and in step with the & 4095 in both raycast loops.
        for (int i = 0; i < 4096; ++i) {
            Vector3 o(Random::Range(-290.0f, 290.0f), Random::Range(1.0f, 30.0f),
                      Random::Range(-290.0f, 290.0f));
            // With y between -1 and 0.2, about five rays in six point downwards.
            Vector3 d(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 0.2f), Random::Range(-1.0f, 1.0f));
            out.rays.emplace_back(o, d);
        }
        // Brings the physics world up to date with the positions set above; the raw benchmarks
        // query that world directly and do no syncing of their own.
        Physics::SyncTransforms();
        return out;
    }();
    return s;
}

constexpr float kRayLength = 300.0f;

void BM_Raycast(benchmark::State& state) {
    const Scene500& s = World();
    size_t i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // The mask wraps the index without a division: after 4095 comes 4096 & 4095 = 0.
        const Ray& r = s.rays[i++ & 4095];
        hits += Physics::Raycast(r.origin, r.direction, hit, kRayLength);
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["hit_fraction"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast);

// Takes the rays in the same order as BM_Raycast, so the two hit_fraction counters can be compared
// as well as the times.
void BM_RaycastRaw(benchmark::State& state) {
    const Scene500& s = World();
    btDiscreteDynamicsWorld* w = Physics::World()->native();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = s.rays[i++ & 4095];
        btVector3 from(r.origin.x, r.origin.y, r.origin.z);
        // Bullet takes the two ends of a segment, not a direction and a length.
        Vector3 e = r.GetPoint(kRayLength);
        btVector3 to(e.x, e.y, e.z);
        // A new callback for each ray: it remembers the closest hit so far, and a reused one would
        // carry the last ray's hit into this one.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        w->rayTest(from, to, cb);
        hits += cb.hasHit();
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["hit_fraction"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastRaw);

// One catch-radius query per walker (500 per iteration): arg 0 searches the hostage layer as the
// zombies do, arg 1 every layer (the ground, neighbours and buildings all come back).
void BM_OverlapSphere(benchmark::State& state) {
    const Scene500& s = World();
    uint32_t mask = state.range(0) == 0 ? 1u << bench::kHostageLayer : Physics::AllLayers;
    // Declared outside the loop so that its storage can be reused from query to query.
    std::vector<Collider*> found;
    size_t total = 0;
    for (auto _ : state) {
        for (const Vector3& p : s.walkers) total += Physics::OverlapSphereNonAlloc(p, 1.5f, found, mask);
        benchmark::DoNotOptimize(found.data());
    }
    // Items are single queries, 500 to an iteration, while the reported time is for the whole
    // iteration.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.walkers.size()));
    state.counters["found_per_query"] =
        static_cast<double>(total) / static_cast<double>(state.iterations() * s.walkers.size());
}
BENCHMARK(BM_OverlapSphere)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Gathers the distinct objects the probe touches. Bullet reports contact points, and one object
// may give several, so each is stored once. Set probe before the test and clear found between
// queries.
struct Collect final : btCollisionWorld::ContactResultCallback {
    std::vector<const btCollisionObject*> found;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // The probe may be on either side of the reported pair.
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        if (std::find(found.begin(), found.end(), other) == found.end())
            found.push_back(other);
        return 0;
    }
    const btCollisionObject* probe = nullptr;
};

// The same 500 queries through Bullet's contact test (every layer; Bullet knows none).
void BM_OverlapSphereRaw(benchmark::State& state) {
    const Scene500& s = World();
    btDiscreteDynamicsWorld* w = Physics::World()->native();
    // The probe keeps only a pointer to this shape, so the shape must outlive it.
    btSphereShape sphere(1.5f);
    // Never added to the world, so it leaves the scene as it was for other benchmarks.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    Collect cb;
    cb.probe = &probe;
    size_t total = 0;
    for (auto _ : state) {
        for (const Vector3& p : s.walkers) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            // Without this, bodies found for earlier walkers would be counted again; clearing
            // keeps the vector's capacity.
            cb.found.clear();
            w->contactTest(&probe, cb);
            total += cb.found.size();
        }
        benchmark::DoNotOptimize(cb.found.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.walkers.size()));
    state.counters["found_per_query"] =
        static_cast<double>(total) / static_cast<double>(state.iterations() * s.walkers.size());
}
BENCHMARK(BM_OverlapSphereRaw)->Unit(benchmark::kMicrosecond);

}  // namespace

// Logs go to stderr, so the JSON report on stdout stays clean.
int main(int argc, char** argv) {
    engine::Log::Init(spdlog::level::warn);
    engine::EngineServices::Install();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is a mistake and ends the run
    // with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
