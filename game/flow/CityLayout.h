#pragma once
// The city of a level as boxes, computed from its description alone: the same file always gives the
// same city, whatever the game's random seed. Blocks sit on a grid with streets between them and
// around the edge; each block is split into lots, and each lot holds one building (set back from the
// street, of a height drawn from the file's range) unless it is drawn empty or its block is open.
#include <vector>

#include "engine/core/Math.h"
#include "game/flow/LevelData.h"

struct CityBox {
    engine::Vector3 Center;  // the middle of the box
    engine::Vector3 Size;
};

class CityLayout {
public:
    // How far a building stands back from the edge of its lot.
    static constexpr float Setback = 1.5f;

    explicit CityLayout(const CityData& city);

    const CityData& City() const { return _city; }
    // The ground: a flat box whose top face is at the origin's height.
    const CityBox& Ground() const { return _ground; }
    const std::vector<CityBox>& Buildings() const { return _buildings; }
    // The buildings of block (column, row), as a range into Buildings().
    std::pair<size_t, size_t> BlockRange(int column, int row) const;

    // The ground's extent in x and z (min corner, max corner).
    engine::Vector3 Min() const;
    engine::Vector3 Max() const;
    // Whether the point (x, z) lies on the ground and outside every building's footprint.
    bool IsOpenGround(float x, float z) const;

private:
    CityData _city;
    CityBox _ground;
    std::vector<CityBox> _buildings;
    std::vector<size_t> _blockStart;  // index of each block's first building, one extra at the end
};
