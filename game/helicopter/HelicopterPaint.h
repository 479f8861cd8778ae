#pragma once
// The paint schemes of the helicopters, one per catalogue row and drawn from code, each a look of
// its own at a glance: army olive, woodland, desert, rescue red and white, navy with yellow bands,
// tiger stripes and arctic blocks. The same scheme paints the 3D body (a texture over each panel's
// face) and the hangar's picture of it.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace HelicopterPaint {

inline constexpr int Width = 128;
inline constexpr int Height = 64;

// The colour of scheme `id` at (u, v), both from 0 to 1 along and up a panel. Ids past the last
// scheme wrap round.
engine::Color Sample(int id, float u, float v);
// The body texture of scheme `id`, made on first use and shared.
std::shared_ptr<engine::Texture> Texture(int id);
// One texture per catalogue row, at the position of the row's id.
std::vector<std::shared_ptr<engine::Texture>> TextureList();

}  // namespace HelicopterPaint
