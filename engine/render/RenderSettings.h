#pragma once
// Scene-wide look: ambient colour, exponential-squared fog, the sky material and the sun. Reset by
// the scene builders (and tests) through Reset().
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSettings {
public:
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogDensity = 0.01f;
    static inline Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    static inline std::shared_ptr<Material> skybox;
    // The main directional light; when empty, the first active directional light.
    static inline Ref<Light> sun;

    static void Reset();
    // The light used as the sun this frame (sun, else the first active directional light), or null.
    static Light* ActiveSun();
};

}  // namespace engine
