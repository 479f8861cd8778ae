#pragma once
// The Recast build: level triangles gathered from the scene's static colliders, cut into tiles,
// built on worker threads and joined into one Detour mesh.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/detail/NavImpl.h"

namespace engine {
class Scene;
}

namespace engine::nav_detail {

// A box collider (spheres and capsules enter as their boxes), filled column by column as a solid:
// Recast's triangle rasteriser only marks surfaces, which would leave the ground enclosed by a
// building's walls walkable, an island no agent can reach.
struct Solid {
    Matrix4x4 toLocal;  // world to the box's own (scaled) space
    Vector3 center, half;
    unsigned char faceAreas[6] = {};  // by face: axis * 2 + (1 for the positive side)
    Vector3 min, max;                 // world bounds
    bool blocking = false;            // its top is not walkable
};

struct BuildInput {
    std::vector<float> vertices;       // x, y, z
    std::vector<int> triangles;        // three indices each
    std::vector<unsigned char> areas;  // per triangle, Detour numbering (0 = not walkable)
    std::vector<Solid> solids;
    Vector3 min{1e30f, 1e30f, 1e30f};
    Vector3 max{-1e30f, -1e30f, -1e30f};
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

bool LayerMaskHas(uint32_t mask, int layer);

BuildInput Gather(Scene& scene, const NavMeshBuildSettings& settings);

struct TileCoord {
    int x = 0, y = 0;
};

// A built tile: Detour data (null when nothing in the tile is walkable), dtAlloc'ed, for the caller to
// add to the mesh or free.
struct TileData {
    int x = 0, y = 0;
    unsigned char* data = nullptr;
    int size = 0;
};

// Where a mesh came from: built now, joined from the tiles of a build earlier in this run, read from
// the folder of built meshes, or read from the meshes baked with the content.
enum class MeshSource { Built, Kept, File, Baked };

struct BuildResult {
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    int tiles = 0;
    int polygons = 0;
    int refused = 0;  // tiles Detour would not take
    TileGrid grid;
    MeshSource source = MeshSource::Built;
};

// A built mesh as Detour's tile data, in the order the tiles join it: the same data joined in the
// same order makes the same mesh, down to its polygon references.
struct MeshImage {
    struct Tile {
        int x = 0, y = 0;
        std::vector<unsigned char> data;
    };
    dtNavMeshParams params{};
    TileGrid grid;
    std::vector<Tile> tiles;
};

// 64-bit FNV-1a of `size` bytes.
uint64_t Checksum64(const void* data, size_t size);
// A checksum of everything the build reads: the gathered geometry, the settings that shape the mesh
// and the revision of the build itself. Equal keys build equal meshes.
uint64_t BuildKey(const BuildInput& input, const NavMeshBuildSettings& settings);
// Builds every tile; no tiles when the level is too large for Detour's references.
MeshImage BuildImage(const BuildInput& input, const NavMeshBuildSettings& settings);
// The Detour mesh of an image; no mesh when Detour refuses its parameters.
BuildResult Assemble(const MeshImage& image);
// The mesh of `input`: joined from the image of an earlier build with the same key, kept from this
// run or read from the cache folder or the baked folder (in that order), else built (and then written
// to the cache folder).
BuildResult BuildTiled(const BuildInput& input, const NavMeshBuildSettings& settings);
// Forgets the images kept from earlier builds of this run.
void ClearBuildCache();
// The folder built meshes are written to and read from; none keeps them in memory only.
void SetCacheFolder(std::optional<std::filesystem::path> folder);
// The folder of meshes baked with the content: read, never written.
void SetBakedFolder(std::optional<std::filesystem::path> folder);

// The cache file of the mesh with this key in `folder`.
std::filesystem::path CacheFile(const std::filesystem::path& folder, uint64_t key);
// The image in `file`: null, with the reason logged as an error, when the file is damaged or holds
// another mesh; null without a word when there is no file.
std::shared_ptr<const MeshImage> ReadImage(const std::filesystem::path& file, uint64_t key);
// Writes the image; a failure is logged and leaves no file behind.
void WriteImage(const std::filesystem::path& file, uint64_t key, const MeshImage& image);

// The tiles whose build reads geometry in the box min..max (x and z): those it overlaps and those
// whose border reaches it.
std::vector<TileCoord> TilesTouching(const NavMeshBuildSettings& settings, const TileGrid& grid,
                                     const Vector3& min, const Vector3& max);
// Builds the given tiles of `grid` again from `input`.
std::vector<TileData> BuildTiles(const BuildInput& input, const NavMeshBuildSettings& settings,
                                 const TileGrid& grid, const std::vector<TileCoord>& tiles);

}  // namespace engine::nav_detail
