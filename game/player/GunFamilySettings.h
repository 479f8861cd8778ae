#pragma once
// What the guns of one family share: how the arms move with them (pose offsets, sway) and how long
// their actions last. The times are the arms' clip lengths and the moments of their events; the
// gun's own controller uses the same lengths.
#include <vector>

#include "game/player/GunFamily.h"
#include "game/player/Offsets.h"
#include "game/player/Sway.h"

struct GunFamilySettings {
    GunFamily Family = GunFamily::Rifle;
    Offsets Pose;
    Sway GunSway;
    float SwaySmoothValue = 10.0f;

    float FireLength = 0.1f;
    // A reload with rounds left, and one from an empty magazine (the slide is released too).
    float ReloadLength = 2.0f;
    float ReloadFillAt = 1.4f;
    float ReloadEmptyLength = 2.4f;
    float ReloadEmptyFillAt = 1.7f;
    // A cycled reload: the gun opens, one round goes in per insert pass, then it closes.
    float ReloadOpenLength = 0.4f;
    float ReloadInsertLength = 0.45f;
    float ReloadCloseLength = 0.4f;
    // Working the bolt after a shot (bolt-action guns only).
    float BoltLength = 1.0f;
    float HolsterLength = 0.35f;
    float UnholsterLength = 0.45f;
    float InspectLength = 3.0f;

    static const std::vector<GunFamilySettings>& All();
    static const GunFamilySettings& Of(GunFamily family);
};
