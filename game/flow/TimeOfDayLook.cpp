#include "game/flow/TimeOfDayLook.h"

namespace TimeOfDayLook {

namespace {

using engine::Color;
using GameEnum::TimeOfDay;

// The grades of the standard look, against its noon.
Grade Standard(TimeOfDay time) {
    Grade g;
    switch (time) {
        case TimeOfDay::Noon:
            break;
        case TimeOfDay::Morning:
            // Low in the east, pale gold, a light haze.
            g.Sun = {1.0f, 0.91f, 0.83f, 1};
            g.SunIntensity = 0.9f;
            g.SunEuler = engine::Vector3{22, -75, 0};
            g.Ambient = {0.95f, 0.98f, 1.06f, 1};
            g.Fog = {1.13f, 1.14f, 1.14f, 1};
            g.FogDensity = 1.25f;
            g.Sky = {1.3f, 1.24f, 1.15f, 1};
            break;
        case TimeOfDay::Dusk:
            // Sinking in the west, orange; the shadows purple and the lamps coming on.
            g.Sun = {1.0f, 0.6f, 0.38f, 1};
            g.SunIntensity = 1.15f;
            g.SunEuler = engine::Vector3{17, 105, 0};
            g.Ambient = {0.95f, 0.82f, 0.92f, 1};
            g.Fog = {1.0f, 0.72f, 0.62f, 1};
            g.FogDensity = 1.1f;
            g.Sky = {0.57f, 0.38f, 0.53f, 1};
            g.StreetLights = true;
            g.LitWindows = 0.14f;
            break;
        case TimeOfDay::Night:
            // A cold moon, dark blue shadows and fog; lamps and windows carry the street.
            g.Sun = {0.55f, 0.7f, 1.16f, 1};
            g.SunIntensity = 0.35f;
            g.SunEuler = engine::Vector3{42, 150, 0};
            g.Ambient = {0.44f, 0.5f, 0.74f, 1};
            g.Fog = {0.09f, 0.11f, 0.19f, 1};
            g.FogDensity = 1.4f;
            g.Sky = {0.05f, 0.05f, 0.07f, 1};
            g.StreetLights = true;
            g.LitWindows = 0.28f;
            break;
    }
    return g;
}

// A tint turned grey and half as strong, so it darkens or lightens without moving the hue.
Color Mild(const Color& tint) {
    const float grey = 0.5f + 0.5f * (0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b);
    return {grey, grey, grey, 1};
}

}  // namespace

Grade Of(GameEnum::EnviromentType look, TimeOfDay time) {
    Grade g = Standard(time);
    if (look == GameEnum::EnviromentType::Matrix) {
        g.Sun = Mild(g.Sun);
        g.SunIntensity = 0.5f + 0.5f * g.SunIntensity;
        g.Ambient = Mild(g.Ambient);
        g.Fog = Mild(g.Fog);
        g.FogDensity = 0.5f + 0.5f * g.FogDensity;
        g.Sky = Mild(g.Sky);
    }
    return g;
}

Color Tint(const Color& color, const Color& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a};
}

}  // namespace TimeOfDayLook
