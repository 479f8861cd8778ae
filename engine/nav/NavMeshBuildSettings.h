#pragma once
// How a navigation mesh is built from the static colliders of a scene: the agent it is made for,
// the voxel resolution, and which colliders take part.
#include <cstdint>

namespace engine {

enum class NavMeshPartition {
    Watershed,  // roundest polygons, slowest
    Monotone,   // fastest; longer, thinner polygons
    Layers,     // fast, but this Recast release loses area borders with it
};

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;            // highest step walked up
    float agentSlope = 45.0f;           // steepest walkable slope, degrees
    float cellSize = 0.5f;              // horizontal voxel size
    float cellHeight = 0.1f;            // vertical voxel size
    int tileSize = 64;                  // cells along a tile side
    float minRegionArea = 2.0f;         // walkable islands smaller than this (square units) are dropped
    float detailSampleDistance = 3.0f;  // spacing of extra height samples; 0 keeps polygon corners only
    NavMeshPartition partition = NavMeshPartition::Monotone;
    uint32_t layerMask = ~0u;  // layers whose colliders take part
    int defaultArea = 0;       // area of colliders without a NavMeshModifier
    int threads = 0;           // tile builders; 0 picks from the machine (at most 8)
};

}  // namespace engine
