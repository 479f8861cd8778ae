/*
 * Checks the mesh itself rather than the agents on it: which colliders become ground or obstacles,
 * how position and path queries answer, and when an earlier build is used again. The first tests
 * bake the scene and ask through NavMesh. The later ones call Gather and BuildTiled directly,
 * because the BuildResult tells whether the mesh was kept in memory, read from the cache folder,
 * read from the baked folder or built. Earlier builds, folders, area names and costs are shared
 * state, so the tests that use them set them up first and clear them afterwards.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/detail/NavBuild.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/nav/NavTest.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using test::NavTest;

// Adds up the straight pieces between corners. Starting at 1 keeps i - 1 valid, and a path with
// fewer than two corners has length 0.
float Length(const NavMeshPath& p) {
    float d = 0;
    for (size_t i = 1; i < p.corners.size(); ++i) d += Vector3::Distance(p.corners[i - 1], p.corners[i]);
    return d;
}

TEST_F(NavTest, BuildsFromStaticSolidCollidersOnly) {
    Ground();
    Building({0, 0, 0}, {8, 10, 8});
    GameObject* crate = Slab("Crate", {10, 0.5f, 10}, {2, 1, 2});
    crate->AddComponent<Rigidbody>();  // moves, so it is no obstacle
    // A trigger is not solid and the next slab is inactive; neither may leave a hole in the mesh.
    Slab("Sensor", {-10, 0.5f, 10}, {2, 1, 2})->GetComponent<BoxCollider>()->SetTrigger(true);
    Slab("Stored", {10, 0.5f, -10}, {2, 1, 2})->SetActive(false);
    ASSERT_TRUE(Bake());
    EXPECT_GT(NavMesh::World()->polygonCount(), 0);

    NavMeshHit hit;
    // Each point lies directly under one of the three ignored slabs. With a reach of 0.3 the query
    // cannot slip past a slab that is 2 units wide, so it succeeds only if the slab was left out.
    for (Vector3 free : {Vector3{10, 0, 10}, Vector3{-10, 0, 10}, Vector3{10, 0, -10}}) {
        EXPECT_TRUE(NavMesh::SamplePosition(free, hit, 0.3f, NavMesh::AllAreas));
        EXPECT_NEAR(hit.position.x, free.x, 0.01f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
        EXPECT_EQ(hit.mask, 1 << NavMesh::WalkableArea);
    }
    // Inside the building's footprint there is no ground to walk on; the nearest lies past its wall
    // and the agent's radius.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 4.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 6.0f, NavMesh::AllAreas));
    // The wall is 4 from the centre and the radius adds 0.5, which is why a reach of 4 fails and 6
    // succeeds. The larger of x and z is taken because the nearest point may lie on any of the
    // four sides.
    EXPECT_NEAR(std::max(std::fabs(hit.position.x), std::fabs(hit.position.z)), 4.5f, 0.3f);
}

struct SampleCase {
    const char* name;
    Vector3 source;
    float maxDistance;
    bool found;
};

TEST_F(NavTest, SamplePositionFailsOffTheMesh) {
    Ground();
    Building({0, 0, 0}, {8, 10, 8});
    Building({12, 0, 12}, {6, 6, 6}, false);  // its roof stays walkable
    ASSERT_TRUE(Bake());
    // Some places appear with more than one reach or height: (40, 0, 0) fails with 5 and succeeds
    // with 25, so it is the distance that decides. A negative reach finds nothing, even on the
    // ground.
    const std::vector<SampleCase> cases = {
        {"on the ground", {-10, 0, -10}, 0.5f, true},
        {"just above the ground", {-10, 1.0f, -10}, 1.5f, true},
        {"high above the ground", {-10, 30, -10}, 5.0f, false},
        {"beyond the edge", {40, 0, 0}, 5.0f, false},
        {"beyond the edge, far reach", {40, 0, 0}, 25.0f, true},
        {"on a not-walkable roof", {0, 10, 0}, 1.0f, false},
        {"on a walkable roof", {12, 6, 12}, 1.0f, true},
        {"negative reach", {-10, 0, -10}, -1.0f, false},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        // The hit must repeat the return value on failure too, so callers may test either one.
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_LE(hit.distance, c.maxDistance);
        }
    }
}

TEST_F(NavTest, AreaMasksAndCostsSteerQueriesAndPaths) {
    const int mud = 3;
    NavMesh::SetAreaName(mud, "Mud");
    Ground();
    GameObject* zone = Slab("Mud", {0, 0.05f, 0}, {6, 0.1f, 30});  // leaves 5 units of ground at each end
    zone->AddComponent<NavMeshModifier>(mud);
    ASSERT_TRUE(Bake());
    EXPECT_EQ(NavMesh::GetAreaFromName("Mud"), mud);

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.1f, 0}, hit, 0.5f, NavMesh::AllAreas));
    // The mask holds one bit, that of the area found: 1 << 3 = 8 for mud.
    EXPECT_EQ(hit.mask, 1 << mud);
    const int walkOnly = 1 << NavMesh::WalkableArea;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.1f, 0}, hit, 0.5f, walkOnly));
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.1f, 0}, hit, 5.0f, walkOnly));
    EXPECT_EQ(hit.mask, walkOnly);
    // The strip is 6 wide, so ground that is not mud begins about 3 from the middle.
    EXPECT_GE(std::fabs(hit.position.x), 2.9f);

    // Across the strip: straight over it when allowed and cheap, around its ends when it is barred
    // or dear.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_NEAR(Length(path), 16.0f, 0.3f);
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, walkOnly, path));
    // Round an end of the strip at z = 15 the way is about 15.8 + 6 + 15.8 = 37.6, far above the
    // straight 16.
    EXPECT_GT(Length(path), 30.0f);
    // Crossing 6 units of mud now costs about 300, so the detour of some 38 is cheaper although
    // mud is still allowed.
    NavMesh::SetAreaCost(mud, 50.0f);
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_GT(Length(path), 30.0f);
    NavMesh::SetAreaCost(mud, 1.0f);
    // Cut off entirely, the path ends as near as it can get.
    Slab("Wall", {0, 1, 17}, {1, 2, 6})->AddComponent<NavMeshModifier>(NavMesh::NotWalkableArea);
    // Each wall covers z from 14 to 20 and closes the gap between the mud and the edge of the
    // ground on its side.
    Slab("Wall", {0, 1, -17}, {1, 2, 6})->AddComponent<NavMeshModifier>(NavMesh::NotWalkableArea);
    ASSERT_TRUE(Bake());
    // A partial path counts as failure in the return value, but its corners are filled in and can
    // still be walked.
    EXPECT_FALSE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, walkOnly, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The nearest reachable point to the goal is the near edge of the mud, around x = -3.
    EXPECT_LT(path.corners.back().x, -2.5f);
    // Area names, like the cost set back above, outlast this test's mesh, so the name is cleared.
    NavMesh::SetAreaName(mud, "");
}

// Ground given as triangles (a mesh collider) rather than a box; steep triangles never walk.
TEST_F(NavTest, MeshGroundAndItsSteepFaces) {
    auto mesh = std::make_shared<TriangleMesh>();
    // The first four vertices form a flat square of 40 by 40; the last three form a triangle in
    // the plane x = 0, 10 wide at its base and 8 high.
    mesh->vertices = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20},
                      {0, 0, -5},    {0, 8, 0},    {0, 0, 5}};
    mesh->indices = {0, 1, 2, 0, 2, 3, 4, 5, 6};  // the last one stands upright
    GameObject* g = GameObject::Create("Terrain");
    g->AddComponent<MeshCollider>(mesh);
    ASSERT_TRUE(Bake());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({10, 0, 10}, hit, 0.2f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.05f);
    // The point is in the middle of the upright face, with the ground 4 below it and out of reach.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 4, 0}, hit, 1.0f, NavMesh::AllAreas));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_GE(path.corners.size(), 3u);  // round the upright triangle, not through it
}

TEST_F(NavTest, NothingWalkableBuildsNoMesh) {
    // The top is one unit wide, and a margin of 0.5 for the agent on either side leaves nothing of
    // it.
    Slab("Wall", {0, 5, 0}, {1, 10, 10});
    EXPECT_FALSE(Bake());
    NavMeshHit hit;
    // Without a mesh a query simply fails, however far it may reach.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas));
}

TEST_F(NavTest, DebugLinesOutlineThePolygons) {
    Ground(20);
    Building({0, 0, 0}, {4, 4, 4});
    ASSERT_TRUE(Bake());
    std::vector<DebugLine> lines;
    NavMesh::CollectDebugLines(lines);
    EXPECT_GT(lines.size(), 8u);
    // The lines run just above the ground at y = 0; one around the roof at y = 4 would fail this.
    for (const DebugLine& l : lines) EXPECT_NEAR(l.from.y, 0.05f, 0.3f);
}

// The Detour data of every tile, in tile order, as the mesh holds it.
std::vector<std::vector<unsigned char>> TileBytes(const dtNavMesh& mesh) {
    std::vector<std::vector<unsigned char>> out;
    // The mesh has slots for more tiles than it holds, and an unused one has no header, so it is
    // skipped. The bytes are copied, so the result can outlive the mesh.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh.getTile(i); t && t->header)
            out.emplace_back(t->data, t->data + t->dataSize);
    return out;
}

// One change to the building or the settings, and whether the earlier mesh may still be used after
// it.
struct RebuildCase {
    const char* name;
    std::function<void(GameObject& building, NavMeshBuildSettings& s)> change;
    bool reused;
};

TEST_F(NavTest, ALevelBuiltAgainJoinsTheTilesOfItsEarlierBuildOnlyWhenNothingTheBuildReadsChanged) {
    // Drops what other tests have built, so the first Bake here cannot be served from their
    // meshes.
    NavMesh::ForgetEarlierBuilds();
    Ground(120);
    GameObject* building = Building({20, 0, 20}, {8, 10, 8});
    ASSERT_TRUE(Bake());
    const auto built = TileBytes(*NavMesh::World()->nativeMesh());
    ASSERT_GT(built.size(), 1u);
    ASSERT_TRUE(Bake());
    EXPECT_EQ(TileBytes(*NavMesh::World()->nativeMesh()), built) << "the same mesh, byte for byte";

    const std::vector<RebuildCase> cases = {
        {"the same level", [](GameObject&, NavMeshBuildSettings&) {}, true},
        {"other worker threads", [](GameObject&, NavMeshBuildSettings& s) { s.threads = 1; }, true},
        {"a building moved by a centimetre",
         [](GameObject& b, NavMeshBuildSettings&) {
             // Far less than a cell of 0.25, yet it must cause a new build: the input is compared
             // exactly, not by the voxels it would fill.
             b.transform()->Translate({0.01f, 0, 0});
         },
         false},
        {"a building gone", [](GameObject& b, NavMeshBuildSettings&) { b.SetActive(false); }, false},
        {"finer voxels", [](GameObject&, NavMeshBuildSettings& s) { s.cellHeight = 0.05f; }, false},
        {"a larger agent", [](GameObject&, NavMeshBuildSettings& s) { s.agentRadius = 0.8f; }, false},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshBuildSettings s;
        // The cell size has to agree with the one Bake used, or even the unchanged level would
        // count as a different build. The thread count may differ, as the second case shows.
        s.cellSize = 0.25f;
        s.threads = 2;
        c.change(*building, s);
        const nav_detail::BuildResult result =
            nav_detail::BuildTiled(nav_detail::Gather(SceneManager::GetActiveScene(), s), s);
        EXPECT_EQ(result.source == nav_detail::MeshSource::Kept, c.reused);
        ASSERT_NE(result.mesh, nullptr);
        if (c.reused) {
            EXPECT_EQ(TileBytes(*result.mesh), built);
        }
        // Undoes the case, so each one differs from the first build by its own change alone. The
        // building is 10 high with its base at 0, hence y = 5 for its centre.
        building->SetActive(true);
        building->transform()->SetPosition({20, 5, 20});
    }
}

struct DamageCase {
    const char* name;
    std::function<void(std::vector<char>& bytes)> damage;
    std::string error, detail;  // both in one logged error
};

// A mesh written to the cache folder is read back by the first build of a later run as the same
// mesh; a file that is damaged or holds another build's mesh is reported, and the mesh built and
// written again.
TEST_F(NavTest, TheCacheFolderGivesALaterRunTheSameMeshAndADamagedFileIsReportedAndBuiltAgain) {
    prefs_test::TempDir dir;
    NavMesh::SetBuildCacheFolder(dir.Path());
    NavMesh::ForgetEarlierBuilds();
    Ground(120);
    Building({20, 0, 20}, {8, 10, 8});
    NavMeshBuildSettings s;
    s.cellSize = 0.25f;
    // With the builds held in memory forgotten, the mesh can come only from the folder or from a
    // new build.
    auto build = [&] {
        NavMesh::ForgetEarlierBuilds();  // as a new run would start
        return nav_detail::BuildTiled(nav_detail::Gather(SceneManager::GetActiveScene(), s), s);
    };
    const nav_detail::BuildResult first = build();
    ASSERT_NE(first.mesh, nullptr);
    EXPECT_EQ(first.source, nav_detail::MeshSource::Built);
    const auto built = TileBytes(*first.mesh);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) files.push_back(e.path());
    // One build writes one file, which the damage cases below then overwrite.
    ASSERT_EQ(files.size(), 1u);
    const std::filesystem::path file = files[0];
    auto readFile = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // The intact bytes serve twice: each damaged file is made from them, and the file written
    // after a rebuild must equal them.
    const std::vector<char> good = readFile();
    {
        const nav_detail::BuildResult again = build();
        EXPECT_EQ(again.source, nav_detail::MeshSource::File);
        EXPECT_EQ(TileBytes(*again.mesh), built);
    }

    const std::vector<DamageCase> cases = {
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() / 2); }, "damaged", ""},
        {"a byte changed in a tile", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x40; }, "damaged",
         "checksum"},
        {"not a mesh file", [](std::vector<char>& b) { b.assign(100, 'x'); }, "damaged", "not a navigation"},
        {"another format", [](std::vector<char>& b) { b[8] = 99; }, "another build", ""},
        {"empty", [](std::vector<char>& b) { b.clear(); }, "damaged", "too short"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a fresh copy, so the damage of one case does not carry over into the next.
        std::vector<char> bytes = good;
        c.damage(bytes);
        // The temporary stream closes at the end of the statement, so the damaged bytes are in the
        // file before the build reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Has to exist before the build, which is when the error is logged.
        prefs_test::LogCapture log;
        const nav_detail::BuildResult rebuilt = build();
        EXPECT_EQ(rebuilt.source, nav_detail::MeshSource::Built);
        EXPECT_TRUE(log.HasError({c.error, c.detail})) << log.Errors();
        ASSERT_NE(rebuilt.mesh, nullptr);
        EXPECT_EQ(TileBytes(*rebuilt.mesh), built);
        EXPECT_EQ(readFile(), good) << "written again";
    }
    // The folder setting is shared; without this, later builds would go on using a directory that
    // is about to disappear.
    NavMesh::SetBuildCacheFolder(std::nullopt);
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
    // Directory order is unspecified; sorting makes two listings of the same folder compare equal.
    std::sort(files.begin(), files.end());
    return files;
}

// Meshes baked with the content are read after the cache folder's and never written: geometry that
// changed since the bake finds no baked file and is built (into the cache folder only), and a
// damaged baked file is reported and the mesh built.
TEST_F(NavTest, TheBakedFolderIsReadAfterTheCacheFolderAndNeverWritten) {
    // Clears both folder settings in its destructor, so they are undone even when a failed ASSERT
    // leaves the test early.
    struct Folders {
        ~Folders() {
            NavMesh::SetBuildCacheFolder(std::nullopt);
            NavMesh::SetBakedFolder(std::nullopt);
        }
    } reset;
    prefs_test::TempDir baked, cache;
    Ground(120);
    GameObject* building = Building({20, 0, 20}, {8, 10, 8});
    NavMeshBuildSettings s;
    s.cellSize = 0.25f;
    auto build = [&] {
        NavMesh::ForgetEarlierBuilds();  // as a new run would start
        return nav_detail::BuildTiled(nav_detail::Gather(SceneManager::GetActiveScene(), s), s);
    };
    // The bake is a build that writes its mesh.
    NavMesh::SetBuildCacheFolder(baked.Path());
    // The temporary result lives until the end of the statement, long enough for TileBytes to copy
    // the data out of its mesh.
    const auto built = TileBytes(*build().mesh);
    const std::vector<std::filesystem::path> bakedFiles = FilesIn(baked.Path());
    ASSERT_EQ(bakedFiles.size(), 1u);
    // From here the folder just written serves as the baked one, and an empty folder takes over as
    // the cache.
    NavMesh::SetBuildCacheFolder(cache.Path());
    NavMesh::SetBakedFolder(baked.Path());
    {
        const nav_detail::BuildResult read = build();
        EXPECT_EQ(read.source, nav_detail::MeshSource::Baked);
        ASSERT_NE(read.mesh, nullptr);
        EXPECT_EQ(TileBytes(*read.mesh), built);
        EXPECT_TRUE(FilesIn(cache.Path()).empty()) << "a baked mesh is not copied into the cache";
    }
    // The copy keeps its name because both folders are searched for the same file name.
    const std::filesystem::path cached = cache.Path() / bakedFiles[0].filename();
    std::filesystem::copy_file(bakedFiles[0], cached);
    // With the same mesh in both folders, File rather than Baked shows that the cache folder is
    // asked first.
    EXPECT_EQ(build().source, nav_detail::MeshSource::File);
    // Emptied again, so the single file counted below can only be the one written for the moved
    // building.
    std::filesystem::remove(cached);

    building->transform()->SetPosition({30, 5, 30});
    EXPECT_EQ(build().source, nav_detail::MeshSource::Built);
    EXPECT_EQ(FilesIn(baked.Path()), bakedFiles);
    EXPECT_EQ(FilesIn(cache.Path()).size(), 1u);
    // Back at its old place, the building matches the baked file again, which the damaged read
    // below depends on.
    building->transform()->SetPosition({20, 5, 20});

    // Without a cache folder there is no other file to read, so the damaged baked file must lead
    // to a new build.
    NavMesh::SetBuildCacheFolder(std::nullopt);
    const auto size = std::filesystem::file_size(bakedFiles[0]);
    std::filesystem::resize_file(bakedFiles[0], size / 2);
    prefs_test::LogCapture log;
    const nav_detail::BuildResult rebuilt = build();
    EXPECT_EQ(rebuilt.source, nav_detail::MeshSource::Built);
    EXPECT_TRUE(log.HasError({"damaged", bakedFiles[0].filename().string()})) << log.Errors();
    ASSERT_NE(rebuilt.mesh, nullptr);
    EXPECT_EQ(TileBytes(*rebuilt.mesh), built);
    // Still half its size: unlike a damaged cache file, this one is not replaced by the rebuilt
    // mesh.
    EXPECT_EQ(std::filesystem::file_size(bakedFiles[0]), size / 2) << "the baked file is left as it is";
}

}  // namespace
}  // namespace engine
