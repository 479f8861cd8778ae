#pragma once
// Procedural greyscale tiles for world-mapped city surfaces (see "_WorldUvScale" in Material.h); the
// tint of each renderer colours them. Built once, mipmapped and repeating.
#include <memory>

#include "engine/render/Texture.h"

namespace engine::FacadeTexture {

// Metres one tile covers: pass 1 / this as the material's world UV scale.
inline constexpr float WindowsTileMeters = 12.0f;
inline constexpr float PavementTileMeters = 8.0f;

// A facade of 4 x 4 storeys-and-bays of 3 m: light wall, a darker floor seam, and per bay a framed
// glass pane whose shade varies from window to window. The tile's corner is plain wall.
const std::shared_ptr<Texture>& Windows();
// Asphalt: fine grain with faint slab joints at the tile's edges.
const std::shared_ptr<Texture>& Pavement();

}  // namespace engine::FacadeTexture
