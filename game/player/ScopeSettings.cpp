#include "game/player/ScopeSettings.h"

#include <algorithm>

const std::vector<ScopeSettings>& ScopeSettings::All() {
    // Dots and holographic sights first, then magnifying scopes of growing power (from three times
    // to ten at the game's field of view); the sixth is the sniper rifles' scope in Giant play.
    static const std::vector<ScopeSettings> rows = {
        // Id, fov aim, fov aim arms, spread, sensitivity, aim lift,        length, radius
        {1, 0.33f, 0.90f, 0.60f, 0.80f, {0, -0.010f, 0}, 0.06f, 0.018f},
        {2, 0.30f, 0.90f, 0.55f, 0.75f, {0, -0.012f, 0}, 0.07f, 0.020f},
        {3, 0.27f, 0.85f, 0.50f, 0.65f, {0, -0.015f, 0}, 0.09f, 0.020f},
        {4, 0.24f, 0.85f, 0.45f, 0.60f, {0, -0.015f, 0}, 0.10f, 0.022f},
        {5, 0.20f, 0.80f, 0.40f, 0.50f, {0, -0.020f, 0}, 0.13f, 0.022f},
        {6, 0.16f, 0.75f, 0.30f, 0.40f, {0, -0.022f, 0}, 0.16f, 0.025f},
        {7, 0.12f, 0.70f, 0.20f, 0.30f, {0, -0.025f, 0}, 0.18f, 0.027f},
        {8, 0.10f, 0.70f, 0.15f, 0.25f, {0, -0.025f, 0}, 0.20f, 0.028f},
    };
    return rows;
}

const ScopeSettings* ScopeSettings::Find(int id) {
    const auto& rows = All();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [id](const ScopeSettings& r) { return r.Id == id; });
    return found != rows.end() ? &*found : nullptr;
}
