/*
 * Turns the active colliders of a scene that have no rigidbody and are not triggers into a tiled
 * Detour navigation mesh. Gather walks the objects into one BuildInput: mesh colliders become
 * world-space triangles, the other shapes become boxes. BuildImage lays a tile grid over that
 * input, sorts the geometry by tile and runs Recast on worker threads; Assemble then joins the
 * resulting tile bytes into a mesh. BuildTiled wraps both with a lookup by checksum, first in
 * memory and then in two folders, while TilesTouching and BuildTiles redo chosen tiles of an
 * existing grid. The kept images and the folder settings are statics without a lock, so calls that
 * use them must not overlap.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/detail/NavBuild.h"
#include "engine/physics/Collider.h"

namespace engine::nav_detail {

namespace {

// Every triangle brings its own three vertices; none are shared. With 18 floats stored, base is 6
// and the new indices are 6, 7, 8. The areas list runs parallel to the triangles: triangle t has
// its area at t and its indices from t * 3.
void AddTriangle(BuildInput& in, const Vector3& a, const Vector3& b, const Vector3& c, unsigned char area) {
    int base = static_cast<int>(in.vertices.size() / 3);
    for (const Vector3& v : {a, b, c}) {
        in.vertices.insert(in.vertices.end(), {v.x, v.y, v.z});
        in.min = Vector3::Min(in.min, v);
        in.max = Vector3::Max(in.max, v);
    }
    in.triangles.insert(in.triangles.end(), {base, base + 1, base + 2});
    in.areas.push_back(area);
}

// Keeps a box as the inverse of its transform plus centre and half size, so that FillSolid can cut
// vertical lines against it in local space. Faces are numbered axis * 2, plus 1 for the positive
// side: 2 is the bottom (-y) and 3 the top (+y) of an unturned box.
void AddSolid(BuildInput& in, const Matrix4x4& m, const Vector3& center, const Vector3& half,
              unsigned char area, float slopeDegrees) {
    Solid solid;
    solid.toLocal = m.Inverse();
    solid.center = center;
    // A box with no thickness along an axis still gets two distinct faces there, so a cell centre
    // or a vertical line can fall between them.
    solid.half = Vector3::Max(half, Vector3::one() * 1e-3f);
    const float minUp = std::cos(slopeDegrees * Mathf::Deg2Rad);
    // Normals go through the inverse transpose; the plain matrix would tilt them under uneven
    // scale. toLocal is already the inverse, so transposing it is enough.
    const Matrix4x4 normalMatrix = solid.toLocal.Transposed();
    bool anyWalkable = false;
    for (int face = 0; face < 6; ++face) {
        Vector3 n;
        n[face / 2] = face % 2 ? 1.0f : -1.0f;
        Vector3 world = normalMatrix.MultiplyVector(n).Normalized();
        // At 45 degrees minUp is about 0.707. An upright box has world.y of 1 on its top, 0 on its
        // sides and -1 below, so only the top is walkable; a box tilted 45 degrees or so can have
        // two such faces.
        bool walkable = area != RC_NULL_AREA && world.y >= minUp;
        solid.faceAreas[face] = walkable ? area : RC_NULL_AREA;
        anyWalkable |= walkable;
    }
    // BuildTile draws boxes without a walkable face after the others, so that their null area can
    // win over ground.
    solid.blocking = !anyWalkable;
    solid.min = Vector3(1e30f, 1e30f, 1e30f);
    solid.max = -solid.min;
    // Bits 0, 1 and 2 of i pick the side in x, y and z: corner 5 is +x, -y, +z. All eight are
    // needed, since a turned box can reach furthest with any of them.
    for (int i = 0; i < 8; ++i) {
        Vector3 c(center.x + (i & 1 ? half.x : -half.x), center.y + (i & 2 ? half.y : -half.y),
                  center.z + (i & 4 ? half.z : -half.z));
        Vector3 w = m.MultiplyPoint(c);
        solid.min = Vector3::Min(solid.min, w);
        solid.max = Vector3::Max(solid.max, w);
    }
    in.min = Vector3::Min(in.min, solid.min);
    in.max = Vector3::Max(in.max, solid.max);
    in.solids.push_back(solid);
}

// Only mesh colliders pass through triangles. The other shapes go to AddSolid, which fills their
// inside as well as their surface.
void AddCollider(BuildInput& in, const Collider& c, unsigned char area, float slope) {
    const Matrix4x4& m = c.transform()->localToWorldMatrix();
    Collider::Shape s = c.shape();
    using Kind = Collider::Shape::Kind;
    switch (s.kind) {
        case Kind::Box:
            AddSolid(in, m, s.center, s.size * 0.5f, area, slope);
            break;
        case Kind::Sphere:
            // Round props block the way as their boxes; close enough at street scale.
            AddSolid(in, m, s.center, Vector3::one() * s.radius, area, slope);
            break;
        case Kind::Capsule: {
            Vector3 half = Vector3::one() * s.radius;
            // Radius 0.5, height 2 and direction 1 give half sizes (0.5, 1, 0.5). A height below
            // the diameter leaves the radius on that axis too.
            half[std::clamp(s.direction, 0, 2)] = std::max(s.radius, s.height * 0.5f);
            AddSolid(in, m, s.center, half, area, slope);
            break;
        }
        case Kind::Mesh: {
            if (!s.mesh)
                return;
            const auto& vs = s.mesh->vertices;
            const auto& is = s.mesh->indices;
            // Leftover indices that make no full triangle are ignored: 7 indices give two
            // triangles.
            for (size_t i = 0; i + 2 < is.size(); i += 3) {
                // An index outside the vertex list drops just its own triangle; the rest of the
                // mesh still takes part.
                if (is[i] < 0 || is[i + 1] < 0 || is[i + 2] < 0 ||
                    static_cast<size_t>(std::max({is[i], is[i + 1], is[i + 2]})) >= vs.size())
                    continue;
                AddTriangle(in, m.MultiplyPoint(vs[is[i]]), m.MultiplyPoint(vs[is[i + 1]]),
                            m.MultiplyPoint(vs[is[i + 2]]), area);
            }
            break;
        }
    }
}

// Goes depth first, and an inactive object cuts off everything below it. The order of the visits
// becomes the order of the input lists, which BuildKey hashes, so the same colliders in another
// order get another key.
void Collect(GameObject* g, const NavMeshBuildSettings& settings, BuildInput& in) {
    if (!g->activeInHierarchy())
        return;
    for (auto& comp : g->components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        // Triggers block nobody, and what hangs on a rigidbody may move after the build, so
        // neither belongs in a mesh of fixed ground.
        if (!c || !c->isActiveAndEnabled() || c->isTrigger() || c->attachedRigidbody())
            continue;
        if (!LayerMaskHas(settings.layerMask, g->layer()))
            continue;
        int area = settings.defaultArea;
        if (auto* mod = g->GetComponentInParent<NavMeshModifier>()) {
            if (mod->ignoreFromBuild())
                continue;
            if (mod->overrideArea())
                area = mod->area();
        }
        if (area < 0 || area >= NavMesh::AreaCount) {
            Log::Warn("navigation build: '{}' has area {}, outside 0..{}; taken as not walkable", g->name(),
                      area, NavMesh::AreaCount - 1);
            area = NavMesh::NotWalkableArea;
        }
        // Not walkable is different from ignored: the collider still goes in, with the null area,
        // and blocks the ground it covers. Other areas are stored in Detour's numbering, which
        // BuildTile turns back with EngineArea.
        AddCollider(in, *c, area == NavMesh::NotWalkableArea ? RC_NULL_AREA : DetourArea(area),
                    settings.agentSlope);
    }
    for (auto& child : g->children()) Collect(child.get(), settings, in);
}

// The work and the result of one tile; y counts rows along world z. RunJobs fills the index lists
// before a worker takes the job, and BuildTile sets data and size. Data stays null when the tile
// has no walkable ground or a step fails; otherwise it is Detour memory that the receiver has to
// release.
struct TileJob {
    int x = 0, y = 0;
    std::vector<int> solids;
    std::vector<int> walkable;  // triangle indices rasterised first
    std::vector<int> blocking;  // then these, so that they win where they overlap walkable ground
    unsigned char* data = nullptr;
    int size = 0;
};

// Owns the intermediate results of one tile, so that each early return in BuildTile releases what
// exists by then. Recast's free functions accept null.
struct RecastTile {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastTile() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Recast wants the triangles in one run, so the chosen ones are copied out with their areas while
// the vertices are passed whole. The climb is the merge threshold in voxels: where two merging
// spans have tops that close, the higher area number is kept.
void Rasterize(rcContext& ctx, const BuildInput& in, const std::vector<int>& list, rcHeightfield& hf,
               int climb) {
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(list.size() * 3);
    for (int t : list) {
        tris.insert(tris.end(), {in.triangles[t * 3], in.triangles[t * 3 + 1], in.triangles[t * 3 + 2]});
        areas.push_back(in.areas[t]);
    }
    if (!tris.empty())
        rcRasterizeTriangles(&ctx, in.vertices.data(), static_cast<int>(in.vertices.size() / 3), tris.data(),
                             areas.data(), static_cast<int>(list.size()), hf, climb);
}

// Adds one span per cell for the part of each vertical line through the cell centre that lies in
// the box, with the area of the face the line leaves it by.
void FillSolid(rcContext& ctx, const Solid& solid, const rcConfig& cfg, rcHeightfield& hf) {
    const float ich = 1.0f / cfg.ch;
    // Limits the cells to those under the box's world bounds and inside this tile. With 0.5 cells
    // and bmin.x at 0, a box from 1.2 to 2.6 covers columns 2 to 5. A box wholly beside the tile
    // leaves an empty range.
    int x0 = std::max(0, static_cast<int>(std::floor((solid.min.x - cfg.bmin[0]) / cfg.cs)));
    int x1 = std::min(cfg.width - 1, static_cast<int>(std::floor((solid.max.x - cfg.bmin[0]) / cfg.cs)));
    int z0 = std::max(0, static_cast<int>(std::floor((solid.min.z - cfg.bmin[2]) / cfg.cs)));
    int z1 = std::min(cfg.height - 1, static_cast<int>(std::floor((solid.max.z - cfg.bmin[2]) / cfg.cs)));
    if (x0 > x1 || z0 > z1)
        return;
    // World up in local space, deliberately not normalised. Lines start at world height 0, so the
    // parameter along them is the world height itself: a box scaled by 2 in y has d.y = 0.5, and
    // its local top at 0.5 is met at 0.5 / 0.5 = 1.
    const Vector3 d = solid.toLocal.MultiplyVector(Vector3::up());
    const Vector3 lo = solid.center - solid.half, hi = solid.center + solid.half;
    // Cell centres along a row are evenly spaced, in local space too.
    const Vector3 stepX = solid.toLocal.MultiplyVector({cfg.cs, 0.0f, 0.0f});
    auto addSpan = [&](int x, int z, float t0, float t1, int face) {
        float bottom = (t0 - cfg.bmin[1]) * ich, top = (t1 - cfg.bmin[1]) * ich;
        if (top < 0.0f || bottom > (cfg.bmax[1] - cfg.bmin[1]) * ich)
            return;
        // The bottom rounds down and the top up, so the span covers the whole solid: with 0.1
        // voxels, heights 0.23 to 0.41 above bmin become 2 to 5.
        int smin = std::clamp(static_cast<int>(std::floor(bottom)), 0, RC_SPAN_MAX_HEIGHT);
        int smax = std::clamp(static_cast<int>(std::ceil(top)), smin + 1, RC_SPAN_MAX_HEIGHT);
        rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                  solid.faceAreas[face], cfg.walkableClimb);
    };
    if (std::fabs(d.x) < 1e-9f && std::fabs(d.z) < 1e-9f && std::fabs(d.y) > 1e-9f) {
        // Upright (turned about the vertical at most), as buildings and ground are: every column
        // has the same bottom, top and top face; only whether the cell is inside varies.
        Vector3 o = solid.toLocal.MultiplyPoint(
            {cfg.bmin[0] + (x0 + 0.5f) * cfg.cs, 0.0f, cfg.bmin[2] + (z0 + 0.5f) * cfg.cs});
        float ta = (lo.y - o.y) / d.y, tb = (hi.y - o.y) / d.y;
        // An upside-down box has d.y below 0: its local bottom, face 2, is then the one on top,
        // and the two heights come out swapped.
        int face = d.y > 0 ? 3 : 2;
        if (ta > tb)
            std::swap(ta, tb);
        const Vector3 stepZ = solid.toLocal.MultiplyVector({0.0f, 0.0f, cfg.cs});
        for (int z = z0; z <= z1; ++z, o += stepZ) {
            Vector3 p = o;
            for (int x = x0; x <= x1; ++x, p += stepX)
                if (p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z)
                    addSpan(x, z, ta, tb, face);
        }
        return;
    }
    for (int z = z0; z <= z1; ++z) {
        Vector3 o = solid.toLocal.MultiplyPoint(
            {cfg.bmin[0] + (x0 + 0.5f) * cfg.cs, 0.0f, cfg.bmin[2] + (z + 0.5f) * cfg.cs});
        for (int x = x0; x <= x1; ++x, o += stepX) {
            // For tilted boxes the line is cut against the pair of planes of each axis, and the
            // overlap of the three intervals is the part inside. Intervals 0..4, 1..6 and -2..3
            // leave 1..3, and the exit face belongs to the third axis, whose end comes first.
            float t0 = -1e30f, t1 = 1e30f;
            int exitFace = 2 * 1 + 1;
            bool inside = true;
            for (int a = 0; a < 3 && inside; ++a) {
                // A line parallel to these two planes never crosses them, so there is nothing to
                // divide by: it lies between them along its whole length or misses the box.
                if (std::fabs(d[a]) < 1e-9f) {
                    inside = o[a] >= lo[a] && o[a] <= hi[a];
                    continue;
                }
                float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
                int faceB = a * 2 + 1;
                // Going against the axis, the line enters by the positive face and leaves by the
                // negative one.
                if (ta > tb) {
                    std::swap(ta, tb);
                    faceB = a * 2;
                }
                t0 = std::max(t0, ta);
                if (tb < t1) {
                    t1 = tb;
                    exitFace = faceB;
                }
                inside = t0 <= t1;
            }
            if (inside)
                addSpan(x, z, t0, t1, exitFace);
        }
    }
}

// Takes one tile through Recast, from voxels over regions and contours to polygons and Detour
// data. It runs on several threads at once without locks, because it only reads the shared input
// and writes to its own job.
void BuildTile(const BuildInput& in, const rcConfig& base, const float* origin, NavMeshPartition partition,
               TileJob& job) {
    rcContext ctx(false);
    rcConfig cfg = base;
    // The tile is voxelised with a border on every side, so that walls and ground next door shape
    // its edge as they shape the neighbour's. With 64 cells of 0.5 and a border of 4 cells, column
    // 1 from origin 0 spans 30 to 66 instead of 32 to 64.
    const float tileWorld = cfg.tileSize * cfg.cs;
    cfg.bmin[0] = origin[0] + job.x * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[1] = origin[1];
    cfg.bmin[2] = origin[2] + job.y * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = origin[0] + (job.x + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[1] = base.bmax[1];
    cfg.bmax[2] = origin[2] + (job.y + 1) * tileWorld + cfg.borderSize * cfg.cs;

    RecastTile t;
    t.hf = rcAllocHeightfield();
    if (!t.hf || !rcCreateHeightfield(&ctx, *t.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return;
    Rasterize(ctx, in, job.walkable, *t.hf, cfg.walkableClimb);
    Rasterize(ctx, in, job.blocking, *t.hf, cfg.walkableClimb);
    // Solids last, blocking ones after walkable ones: where spans merge, the later span's area wins
    // unless both tops meet, so a roof never takes the walkable area of the ground under it.
    for (bool blocking : {false, true})
        for (int i : job.solids)
            if (in.solids[static_cast<size_t>(i)].blocking == blocking)
                FillSolid(ctx, in.solids[static_cast<size_t>(i)], cfg, *t.hf);
    // The order matters. The first filter makes low obstacles within a climb above walkable ground
    // walkable, such as kerbs; run after the ledge filter, it would undo that filter's result.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *t.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *t.hf);

    t.chf = rcAllocCompactHeightfield();
    if (!t.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.hf, *t.chf))
        return;
    // The compact field replaces the voxels from here on, so their memory goes early while other
    // tiles are being built. The pointer is cleared because the destructor would free it again.
    rcFreeHeightField(t.hf);
    t.hf = nullptr;
    // Pulls the walkable area back from walls and drops by the agent's radius. Doing it before the
    // regions means the polygons bound where an agent's centre may be.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *t.chf))
        return;

    bool ok = false;
    switch (partition) {
        case NavMeshPartition::Watershed:
            // Watershed grows its regions from the distance field, so that has to be built first;
            // the other two ways work without it.
            ok = rcBuildDistanceField(&ctx, *t.chf) &&
                 rcBuildRegions(&ctx, *t.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavMeshPartition::Monotone:
            ok = rcBuildRegionsMonotone(&ctx, *t.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavMeshPartition::Layers:
            ok = rcBuildLayerRegions(&ctx, *t.chf, cfg.borderSize, cfg.minRegionArea);
            break;
    }
    if (!ok)
        return;
    t.cset = rcAllocContourSet();
    if (!t.cset || !rcBuildContours(&ctx, *t.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *t.cset))
        return;
    // No contours means no walkable ground here. The job's data stays null, and BuildImage leaves
    // the tile out.
    if (t.cset->nconts == 0)
        return;
    t.pmesh = rcAllocPolyMesh();
    if (!t.pmesh || !rcBuildPolyMesh(&ctx, *t.cset, cfg.maxVertsPerPoly, *t.pmesh))
        return;
    t.dmesh = rcAllocPolyMeshDetail();
    if (!t.dmesh || !rcBuildPolyMeshDetail(&ctx, *t.pmesh, *t.chf, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *t.dmesh))
        return;
    if (t.pmesh->npolys == 0 || t.pmesh->nverts == 0)
        return;

    // Each polygon gets the single bit of its engine area as its flags, so that an area mask can
    // serve as a filter's include flags: area 3 gives 8. An area out of range gets no bit and
    // matches no mask.
    std::vector<unsigned short> flags(static_cast<size_t>(t.pmesh->npolys));
    for (int i = 0; i < t.pmesh->npolys; ++i) {
        int area = EngineArea(t.pmesh->areas[i]);
        flags[static_cast<size_t>(i)] =
            area >= 0 && area < NavMesh::AreaCount ? static_cast<unsigned short>(1u << area) : 0;
    }
    dtNavMeshCreateParams p{};
    p.verts = t.pmesh->verts;
    p.vertCount = t.pmesh->nverts;
    p.polys = t.pmesh->polys;
    p.polyAreas = t.pmesh->areas;
    p.polyFlags = flags.data();
    p.polyCount = t.pmesh->npolys;
    p.nvp = t.pmesh->nvp;
    p.detailMeshes = t.dmesh->meshes;
    p.detailVerts = t.dmesh->verts;
    p.detailVertsCount = t.dmesh->nverts;
    p.detailTris = t.dmesh->tris;
    p.detailTriCount = t.dmesh->ntris;
    // Back from voxels to world units, with the rounding of MakeConfig kept: a radius of 0.6 on
    // 0.5 cells counts as 2 cells, so 1.0 is stored.
    p.walkableHeight = cfg.walkableHeight * cfg.ch;
    p.walkableRadius = cfg.walkableRadius * cfg.cs;
    p.walkableClimb = cfg.walkableClimb * cfg.ch;
    p.tileX = job.x;
    p.tileY = job.y;
    p.tileLayer = 0;
    rcVcopy(p.bmin, t.pmesh->bmin);
    rcVcopy(p.bmax, t.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &job.data, &job.size)) {
        job.data = nullptr;
        job.size = 0;
    }
}

// Smallest power of two not below v: 5 gives 8, 8 gives 8, and anything up to 1 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down: 8 and 9 both give 3, and anything below 2 gives 0.
int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

}  // namespace

// The range is checked before the shift, since shifting a 32-bit value by a negative count or by
// 32 and more is undefined.
bool LayerMaskHas(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// The slope pass comes after the walk because it needs world-space vertices; boxes had theirs face
// by face in AddSolid. Triangles that lose their area here stay in the input and are later drawn
// as blocking ones.
BuildInput Gather(Scene& scene, const NavMeshBuildSettings& settings) {
    BuildInput in;
    for (size_t i = 0; i < scene.roots().size(); ++i) Collect(scene.roots()[i].get(), settings, in);
    if (in.triangleCount() > 0) {
        // Steep triangles (walls) are never walkable, whatever their collider's area.
        rcContext ctx(false);
        rcClearUnwalkableTriangles(&ctx, settings.agentSlope, in.vertices.data(),
                                   static_cast<int>(in.vertices.size() / 3), in.triangles.data(),
                                   in.triangleCount(), in.areas.data());
    }
    return in;
}

namespace {

rcConfig MakeConfig(const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    // A lower limit on both voxel sizes, as the counts below divide by them.
    cfg.cs = std::max(0.05f, s.cellSize);
    cfg.ch = std::max(0.05f, s.cellHeight);
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells: 2 square units at a cell size of 0.5 are 8 cells.
    cfg.minRegionArea = static_cast<int>(std::max(0.0f, s.minRegionArea) / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = std::clamp(s.tileSize, 16, 512);
    // Erosion eats a radius's width in from the edge of the voxel field, so the border has to be
    // wider than that to leave the tile itself untouched. Radius 1 gives a border of 4 and a field
    // of 72 cells for a 64-cell tile.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // A sample spacing of 0 crashes this Recast release; a spacing wider than any polygon means the same.
    cfg.detailSampleDist = s.detailSampleDistance <= 0 ? 1e4f : std::max(s.detailSampleDistance, cfg.cs);
    cfg.detailSampleMaxError = cfg.ch;
    return cfg;
}

float TileWorld(const rcConfig& cfg) {
    return cfg.tileSize * cfg.cs;
}

// Every tile of the grid whose area, widened by the border Recast needs, overlaps the box lo..hi
// (x, z); fn gets the tile's column and row.
template <class Fn>
void ForTiles(const rcConfig& cfg, const TileGrid& grid, const float* lo, const float* hi, Fn&& fn) {
    const float tileWorld = TileWorld(cfg);
    // With 32-unit tiles and a border of 2, a box from 30.5 to 31 lies in tile 0 but goes to tile
    // 1 as well, since 31 + 2 is past 32.
    const float border = cfg.borderSize * cfg.cs;
    // Positions off the grid count as the nearest edge tile, so geometry ending exactly on the far
    // edge finds a tile. The grid needs at least one tile each way for the clamp to be valid.
    auto clampTo = [](float v, int n) { return std::clamp(static_cast<int>(std::floor(v)), 0, n - 1); };
    const int x0 = clampTo((lo[0] - border - grid.origin[0]) / tileWorld, grid.width);
    const int x1 = clampTo((hi[0] + border - grid.origin[0]) / tileWorld, grid.width);
    const int y0 = clampTo((lo[1] - border - grid.origin[2]) / tileWorld, grid.height);
    const int y1 = clampTo((hi[1] + border - grid.origin[2]) / tileWorld, grid.height);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) fn(x, y);
}

// Hands each job the geometry that reaches into its tile, then builds the jobs on worker threads.
void RunJobs(const BuildInput& in, const NavMeshBuildSettings& s, const rcConfig& cfg, const TileGrid& grid,
             std::vector<TileJob>& jobs) {
    if (jobs.empty())
        return;
    // Finds the job of a tile from its place in the grid, -1 where the tile is not being built: in
    // a grid 4 wide, column 1 of row 2 is slot 9. Coordinates must lie inside the grid, and each
    // tile may be listed once, as a second job would take over the slot and all the geometry.
    std::vector<int> jobAt(static_cast<size_t>(grid.width * grid.height), -1);
    for (size_t i = 0; i < jobs.size(); ++i)
        jobAt[static_cast<size_t>(jobs[i].y * grid.width + jobs[i].x)] = static_cast<int>(i);
    auto each = [&](const float* lo, const float* hi, auto&& fn) {
        ForTiles(cfg, grid, lo, hi, [&](int x, int y) {
            const int j = jobAt[static_cast<size_t>(y * grid.width + x)];
            if (j >= 0)
                fn(jobs[static_cast<size_t>(j)]);
        });
    };
    for (int t = 0; t < in.triangleCount(); ++t) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &in.vertices[static_cast<size_t>(in.triangles[t * 3 + k]) * 3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // Triangles are handed out in input order, so each tile sees the same sequence whatever
        // the number of threads.
        each(lo, hi,
             [&](TileJob& j) { (in.areas[t] == RC_NULL_AREA ? j.blocking : j.walkable).push_back(t); });
    }
    for (size_t i = 0; i < in.solids.size(); ++i) {
        const Solid& so = in.solids[i];
        float lo[2] = {so.min.x, so.min.z}, hi[2] = {so.max.x, so.max.z};
        each(lo, hi, [&](TileJob& j) { j.solids.push_back(static_cast<int>(i)); });
    }

    rcConfig base = cfg;
    // The top comes from the grid, not from this input, so tiles redone later keep the height
    // range of the first build.
    base.bmax[1] = grid.top;
    int threads = s.threads > 0
                      ? s.threads
                      : static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    // The machine may report 0 threads, hence the minimum of 1 above. More threads than tiles
    // would find nothing to do: 8 threads and 3 tiles make 3.
    threads = std::clamp(threads, 1, static_cast<int>(jobs.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each worker draws the next free index, and the atomic step gives an index to one worker
        // only. Slow tiles therefore do not hold up a fixed share of the others.
        for (size_t i = next++; i < jobs.size(); i = next++)
            BuildTile(in, base, grid.origin, s.partition, jobs[i]);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too. The joins must come before the return,
    // since the workers use locals of this function by reference.
    for (int i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

}  // namespace

// Builds all tiles of the grid into plain bytes that can be kept, written to a file and joined
// more than once. With no geometry or too many tiles it returns before setting params, which
// BuildTiled recognises by maxTiles being 0.
MeshImage BuildImage(const BuildInput& in, const NavMeshBuildSettings& s) {
    MeshImage image;
    if (in.triangleCount() == 0 && in.solids.empty())
        return image;
    const rcConfig cfg = MakeConfig(s);
    // Recast puts a surface at the next voxel boundary above it. Voxels that start just under a cell
    // below the lowest point put surfaces at round heights (ground at 0) on a boundary, not a cell up.
    TileGrid& grid = image.grid;
    grid.origin[0] = in.min.x;
    grid.origin[1] = in.min.y - cfg.ch * 0.995f;
    grid.origin[2] = in.min.z;
    grid.top = in.max.y;

    const float tileWorld = TileWorld(cfg);
    grid.width = std::max(1, static_cast<int>(std::ceil((in.max.x - in.min.x) / tileWorld)));
    grid.height = std::max(1, static_cast<int>(std::ceil((in.max.z - in.min.z) / tileWorld)));
    const int tw = grid.width, th = grid.height;
    // A Detour reference packs a salt, a tile index and a polygon index; the last two share 22
    // bits here. A grid of 3x3 needs 4 bits for 16 tiles and leaves 18 for polygons. At the limit
    // of 14 bits, 128x128 tiles still fit, with 256 polygons each, while 130x130 is refused.
    const int tileBits = std::min(Log2(NextPow2(tw * th)), 14);
    if (tw * th > (1 << tileBits)) {
        Log::Error("navigation build: {}x{} tiles do not fit; use larger tiles or cells", tw, th);
        return image;
    }

    std::vector<TileJob> jobs(static_cast<size_t>(tw * th));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            jobs[static_cast<size_t>(y * tw + x)].x = x;
            jobs[static_cast<size_t>(y * tw + x)].y = y;
        }
    RunJobs(in, s, cfg, grid, jobs);

    rcVcopy(image.params.orig, grid.origin);
    image.params.tileWidth = tileWorld;
    image.params.tileHeight = tileWorld;
    image.params.maxTiles = 1 << tileBits;
    image.params.maxPolys = 1 << (22 - tileBits);
    for (TileJob& j : jobs) {
        if (!j.data)
            continue;
        // The bytes are copied into the image and Detour's own block is released at once, so an
        // image holds no Detour memory.
        image.tiles.push_back({j.x, j.y, std::vector<unsigned char>(j.data, j.data + j.size)});
        dtFree(j.data);
    }
    return image;
}

// Makes a fresh mesh from an image and leaves the image as it was. Tiles that do not join are
// counted in refused and the rest still go in; a null mesh means that the parameters themselves
// failed.
BuildResult Assemble(const MeshImage& image) {
    BuildResult result;
    result.grid = image.grid;
    result.mesh.reset(dtAllocNavMesh());
    if (!result.mesh || dtStatusFailed(result.mesh->init(&image.params))) {
        Log::Error("navigation build: Detour refused the mesh parameters");
        result.mesh.reset();
        return result;
    }
    // Tiles join in a fixed order, so polygon references are the same on every build.
    for (const MeshImage::Tile& t : image.tiles) {
        const int size = static_cast<int>(t.data.size());
        // The mesh takes over the block it is given, links it in place and frees it later, so each
        // mesh needs its own copy.
        auto* data = static_cast<unsigned char*>(dtAlloc(t.data.size(), DT_ALLOC_PERM));
        if (!data) {
            ++result.refused;
            continue;
        }
        std::memcpy(data, t.data.data(), t.data.size());
        if (dtStatusFailed(result.mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            // The mesh owns the block only after a successful addTile, so a refused one is
            // released here.
            dtFree(data);
            ++result.refused;
            continue;
        }
        ++result.tiles;
        const dtMeshTile* tile = result.mesh->getTileAt(t.x, t.y, 0);
        if (tile && tile->header)
            result.polygons += tile->header->polyCount;
    }
    return result;
}

namespace {

// Raise when the build makes something else of the same input (a step, a Recast parameter, the
// tile layout), so that images of the old build are never taken for the new one.
constexpr uint64_t kBuildRevision = 1;

// Adds values to a running 64-bit FNV-1a.
class Checksum {
public:
    // Hashes the bytes as they lie in memory. A type with padding could give two sums for equal
    // values, so such types have to be added field by field.
    template <class T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    template <class T>
    void AddAll(const std::vector<T>& v) {
        // The length goes in first, so that moving an element from the end of one list to the
        // start of the next changes the sum.
        Add(v.size());
        Bytes(v.data(), v.size() * sizeof(T));
    }
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) _h = (_h ^ b[i]) * 0x100000001b3ull;
    }
    uint64_t value() const { return _h; }

private:
    uint64_t _h = 0xcbf29ce484222325ull;
};

// While a folder is unset, BuildTiled skips it. This one is both read and written, the baked one
// only read.
std::optional<std::filesystem::path>& CacheFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::filesystem::path>& BakedFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// Images of the meshes built last in this run, newest first: a level loaded again (a retry, the
// next round of the same level) joins its tiles instead of building them.
constexpr size_t kKeptImages = 4;
std::vector<std::pair<uint64_t, std::shared_ptr<const MeshImage>>>& KeptImages() {
    static std::vector<std::pair<uint64_t, std::shared_ptr<const MeshImage>>> kept;
    return kept;
}

}  // namespace

// Covers what shapes the image, so a new setting or input field that affects the mesh has to be
// added here, or an old image would be taken for the new one. The thread count is left out because
// it does not change the result. Values count bit by bit: the smallest move of a collider gives a
// new key.
uint64_t BuildKey(const BuildInput& in, const NavMeshBuildSettings& s) {
    Checksum c;
    c.Add(kBuildRevision);
    c.Add(DT_NAVMESH_VERSION);
    for (float f : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight,
                    s.minRegionArea, s.detailSampleDistance})
        c.Add(f);
    c.Add(s.tileSize);
    c.Add(s.partition);
    c.Add(s.layerMask);
    c.Add(s.defaultArea);
    c.AddAll(in.vertices);
    c.AddAll(in.triangles);
    c.AddAll(in.areas);
    c.Add(in.solids.size());
    for (const Solid& so : in.solids) {
        c.Add(so.toLocal.m);
        for (const Vector3& v : {so.center, so.half, so.min, so.max}) c.Add(std::array{v.x, v.y, v.z});
        c.Add(so.faceAreas);
        c.Add(so.blocking);
    }
    for (const Vector3& v : {in.min, in.max}) c.Add(std::array{v.x, v.y, v.z});
    return c.value();
}

uint64_t Checksum64(const void* data, size_t size) {
    Checksum c;
    c.Bytes(data, size);
    return c.value();
}

// Looks for a finished image from the cheapest source to the dearest and builds only when none
// fits. Each way ends in Assemble, so every caller gets a mesh of its own even from a shared
// image.
BuildResult BuildTiled(const BuildInput& in, const NavMeshBuildSettings& s) {
    if (in.triangleCount() == 0 && in.solids.empty())
        return {};
    const uint64_t key = BuildKey(in, s);
    auto& kept = KeptImages();
    auto keep = [&](std::shared_ptr<const MeshImage> image) {
        kept.insert(kept.begin(), {key, std::move(image)});
        if (kept.size() > kKeptImages)
            kept.pop_back();
    };
    if (auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& e) { return e.first == key; });
        found != kept.end()) {
        // This copy keeps the image alive while its entry is erased and put back in front. Kept A,
        // B, C, D with C asked for becomes C, A, B, D; a new E then pushes out D.
        std::shared_ptr<const MeshImage> image = found->second;
        kept.erase(found);
        keep(image);
        BuildResult result = Assemble(*image);
        result.source = MeshSource::Kept;
        return result;
    }
    // Files next: the cache folder's meshes of earlier runs, then those baked with the content.
    const std::optional<std::filesystem::path>& folder = CacheFolder();
    for (const auto& [from, source] :
         {std::pair{&folder, MeshSource::File}, {&BakedFolder(), MeshSource::Baked}}) {
        if (!*from)
            continue;
        const std::filesystem::path file = CacheFile(**from, key);
        if (std::shared_ptr<const MeshImage> image = ReadImage(file, key)) {
            BuildResult result = Assemble(*image);
            // An image from a file counts only if all of its tiles join. Otherwise the search goes
            // on to the next folder and at last to a new build.
            if (result.mesh && result.refused == 0) {
                keep(image);
                result.source = source;
                return result;
            }
            Log::Error("navigation cache: Detour refused {} tiles of '{}'; building the mesh again",
                       result.refused, file.string());
        }
    }
    auto image = std::make_shared<const MeshImage>(BuildImage(in, s));
    // Nothing usable was built, so nothing is kept or written, and the next call tries again.
    if (image->params.maxTiles == 0)
        return {};
    keep(image);
    if (folder)
        WriteImage(CacheFile(*folder, key), key, *image);
    return Assemble(*image);
}

// Forgets only the images in memory; files stay, and meshes already assembled keep working on
// their own copies.
void ClearBuildCache() {
    KeptImages().clear();
}

void SetCacheFolder(std::optional<std::filesystem::path> folder) {
    CacheFolder() = std::move(folder);
}

void SetBakedFolder(std::optional<std::filesystem::path> folder) {
    BakedFolder() = std::move(folder);
}

// Lists the tiles to redo after a change inside min..max. Because of the border, these include
// neighbours the box does not itself reach. The settings must be those the grid was built with.
std::vector<TileCoord> TilesTouching(const NavMeshBuildSettings& s, const TileGrid& grid, const Vector3& min,
                                     const Vector3& max) {
    std::vector<TileCoord> tiles;
    if (grid.width <= 0 || grid.height <= 0)
        return tiles;
    const float lo[2] = {min.x, min.z}, hi[2] = {max.x, max.z};
    ForTiles(MakeConfig(s), grid, lo, hi, [&](int x, int y) { tiles.push_back({x, y}); });
    return tiles;
}

// Redoes the given tiles of an existing grid. The input must hold all geometry reaching into them,
// not just what changed, since each tile is built from nothing. Results come in the order asked,
// with null data where no walkable ground is left, and the caller takes over the Detour memory of
// the others.
std::vector<TileData> BuildTiles(const BuildInput& in, const NavMeshBuildSettings& s, const TileGrid& grid,
                                 const std::vector<TileCoord>& tiles) {
    std::vector<TileJob> jobs(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        jobs[i].x = tiles[i].x;
        jobs[i].y = tiles[i].y;
    }
    RunJobs(in, s, MakeConfig(s), grid, jobs);
    std::vector<TileData> out;
    out.reserve(jobs.size());
    for (const TileJob& j : jobs) out.push_back({j.x, j.y, j.data, j.size});
    return out;
}

}  // namespace engine::nav_detail
