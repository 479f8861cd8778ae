#pragma once
// How the time of day grades a look. A look's own set (EnviromentManager) is its light at noon; the
// other times tint and dim it and move the sun: a low warm sun in the morning, an orange one sinking
// at dusk, a pale moon at night with the street lamps and some windows lit. The Matrix look keeps its
// green: its grades only darken or lighten, and by half as much.
#include <optional>

#include "engine/core/Math.h"
#include "game/foundation/GameEnum.h"

namespace TimeOfDayLook {

struct Grade {
    // Multiply the main light's colour and intensity.
    engine::Color Sun = engine::Color::white();
    float SunIntensity = 1;
    // Where the light comes from (Euler degrees of the light); none keeps the scene's own.
    std::optional<engine::Vector3> SunEuler;
    // Multiply the ambient light, the fog colour and the fog's density.
    engine::Color Ambient = engine::Color::white();
    engine::Color Fog = engine::Color::white();
    float FogDensity = 1;
    // Multiplies the sky's zenith; its horizon and the ground below it follow the fog.
    engine::Color Sky = engine::Color::white();
    // Street lamps lit, and the share of windows lit (0 by day).
    bool StreetLights = false;
    float LitWindows = 0;
};

Grade Of(GameEnum::EnviromentType look, GameEnum::TimeOfDay time);

// Component by component; alpha is kept.
engine::Color Tint(const engine::Color& color, const engine::Color& tint);

}  // namespace TimeOfDayLook
