#include "game/player/GunSettings.h"

#include <algorithm>

const std::vector<GunSettings>& GunSettings::All() {
    using enum GunFamily;
    constexpr GunAmmunition B = GunAmmunition::Bullet;
    constexpr GunAmmunition R = GunAmmunition::Rocket;
    // Shotguns scatter six pellets; snipers work the bolt and barely spread; pistols carry small
    // magazines; the launcher's rocket gets most of its speed from its own motor.
    static const std::vector<GunSettings> rows = {
        // Id, name,         family,   mag, shots, spread, impulse, move, bolt,  cycled, ammo, auto-reload
        // delay
        {0, "M4A1", Rifle, 30, 1, 0.30f, 420.0f, 0.95f, false, false, B, 0.25f},
        {1, "G18", Pistol, 20, 1, 0.45f, 360.0f, 1.00f, false, false, B, 0.20f},
        {2, "M14", Rifle, 20, 1, 0.22f, 450.0f, 0.90f, false, false, B, 0.25f},
        {3, "USP", Pistol, 12, 1, 0.35f, 360.0f, 1.00f, false, false, B, 0.20f},
        {4, "M1014", Shotgun, 7, 6, 1.60f, 380.0f, 0.90f, false, true, B, 0.30f},
        {5, "SCAR", Smg, 30, 1, 0.28f, 430.0f, 0.95f, false, false, B, 0.25f},
        {6, "M500", Pistol, 5, 1, 0.25f, 380.0f, 1.00f, false, true, B, 0.25f},
        {7, "MP40", Smg, 32, 1, 0.45f, 380.0f, 1.00f, false, false, B, 0.25f},
        {8, "MP5", Smg, 30, 1, 0.35f, 400.0f, 1.00f, false, false, B, 0.25f},
        {9, "Desert Eagle", Pistol, 7, 1, 0.30f, 380.0f, 1.00f, false, false, B, 0.20f},
        {10, "UMP", Smg, 25, 1, 0.35f, 400.0f, 1.00f, false, false, B, 0.25f},
        {11, "VSS", Smg, 20, 1, 0.18f, 420.0f, 0.95f, false, false, B, 0.25f},
        {12, "CG15", Smg, 40, 1, 0.40f, 420.0f, 0.95f, false, false, B, 0.25f},
        {13, "RL350", Launcher, 4, 1, 0.15f, 60.0f, 0.85f, false, false, R, 0.35f},
        {14, "AWM", Sniper, 5, 1, 0.05f, 600.0f, 0.85f, true, false, B, 0.30f},
        {15, "Kar98k", Sniper, 5, 1, 0.08f, 600.0f, 0.85f, true, true, B, 0.30f},
    };
    return rows;
}

const GunSettings* GunSettings::Find(int id) {
    const auto& rows = All();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [id](const GunSettings& r) { return r.Id == id; });
    return found != rows.end() ? &*found : nullptr;
}
