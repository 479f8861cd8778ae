/*
 * Lays out a whole city in the constructor: the ground slab, then the buildings block by block and
 * lot by lot, each drawn from a generator seeded with the city's seed and the lot's place. The
 * buildings lie in one flat list, and a table of start indices filled in the same loop lets
 * BlockRange cut out one block's share. The queries afterwards only read these results.
 */
#include "game/flow/CityLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

// The ground is a slab this thick below the street surface, so colliders and the navigation mesh
// see a solid floor.
constexpr float GroundThickness = 1.0f;

// SplitMix64: a small, well-mixed hash, so each lot's draws depend only on the seed and its place.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

class LotRandom {
public:
    // Hashing between the steps keeps column, row and lot from being interchangeable: column 1,
    // row 2 starts from another state than column 2, row 1.
    LotRandom(unsigned seed, int column, int row, int lot)
        : _state(Mix(Mix(Mix(seed) ^ static_cast<std::uint64_t>(column)) ^
                     (static_cast<std::uint64_t>(row) << 20)) ^
                 (static_cast<std::uint64_t>(lot) << 40)) {}
    // Uniform in [0, 1).
    float Next() {
        _state = Mix(_state);
        // Keeps the top 24 bits, which a float holds exactly, so the largest result is just under
        // 1 and cannot round up to it.
        return static_cast<float>((_state >> 40) * (1.0 / static_cast<double>(1ull << 24)));
    }

private:
    std::uint64_t _state;
};

}  // namespace

CityLayout::CityLayout(const CityData& city) : _city(city) {
    const float pitch = city.BlockSize + city.StreetWidth;
    // One street more than there are blocks: 3 columns of 30 with streets of 12 give 3 * 42 + 12 =
    // 138.
    const float width = city.Columns * pitch + city.StreetWidth;
    const float depth = city.Rows * pitch + city.StreetWidth;
    _ground.Size = {width, GroundThickness, depth};
    _ground.Center = city.Origin + engine::Vector3{width / 2, -GroundThickness / 2, depth / 2};

    const float lot = city.BlockSize / city.LotsPerSide;
    // The setback is taken off both sides, so a lot of 15 carries a building of 12; the floor of 1
    // keeps the size positive on narrow lots.
    const float footprint = std::max(lot - 2 * Setback, 1.0f);
    for (int row = 0; row < city.Rows; ++row) {
        for (int column = 0; column < city.Columns; ++column) {
            // Recorded before the open check, so an open block also has an entry and its range
            // comes out empty.
            _blockStart.push_back(_buildings.size());
            const bool open = std::find(city.OpenBlocks.begin(), city.OpenBlocks.end(),
                                        std::pair{column, row}) != city.OpenBlocks.end();
            if (open)
                continue;
            const float blockX = city.Origin.x + city.StreetWidth + column * pitch;
            const float blockZ = city.Origin.z + city.StreetWidth + row * pitch;
            for (int i = 0; i < city.LotsPerSide * city.LotsPerSide; ++i) {
                LotRandom random(city.Seed, column, row, i);
                const bool empty = random.Next() < city.EmptyLotChance;
                // The second draw of the lot; swapping it with the first would give the same seed
                // a different city.
                const float height = city.MinHeight + (city.MaxHeight - city.MinHeight) * random.Next();
                if (empty)
                    continue;
                // Lots run along x first: with 2 per side, lot 3 is at lx 1, lz 1.
                const int lx = i % city.LotsPerSide;
                const int lz = i / city.LotsPerSide;
                CityBox box;
                box.Size = {footprint, height, footprint};
                box.Center = {blockX + (lx + 0.5f) * lot, city.Origin.y + height / 2,
                              blockZ + (lz + 0.5f) * lot};
                _buildings.push_back(box);
            }
        }
    }
    // The end of the last block's range.
    _blockStart.push_back(_buildings.size());
}

std::pair<size_t, size_t> CityLayout::BlockRange(int column, int row) const {
    // Must match the constructor's order, rows outside and columns inside; column and row have to
    // lie within the grid, as they are not checked here.
    const size_t block = static_cast<size_t>(row) * _city.Columns + column;
    return {_blockStart[block], _blockStart[block + 1]};
}

engine::Vector3 CityLayout::Min() const {
    return _ground.Center - _ground.Size / 2;
}

engine::Vector3 CityLayout::Max() const {
    return _ground.Center + _ground.Size / 2;
}

bool CityLayout::IsOpenGround(float x, float z) const {
    const engine::Vector3 lo = Min(), hi = Max();
    if (x < lo.x || x > hi.x || z < lo.z || z > hi.z)
        return false;
    for (const CityBox& b : _buildings) {
        // A point exactly on a wall counts as inside the building, while one on the ground's outer
        // edge still counts as ground.
        if (std::abs(x - b.Center.x) <= b.Size.x / 2 && std::abs(z - b.Center.z) <= b.Size.z / 2)
            return false;
    }
    return true;
}
