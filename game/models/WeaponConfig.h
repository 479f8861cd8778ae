#pragma once
// One gun of the catalogue.
#include <string>

#include "game/foundation/GameEnum.h"

struct WeaponConfig {
    int Id = 0;
    GameEnum::WeaponType Type = GameEnum::WeaponType::AR;
    std::string Name;
    int Damage = 0;
    // Shown in the gun details only; firing does not read it.
    int BulletCount = 1;
    // Rounds per minute.
    int FireRate = 0;
    // Price in coins; 0 for guns that are never sold.
    int Money = 0;
    // Whether the showcase model shows the equipped scope / grip.
    bool HasScope = false;
    bool HasGrip = false;
    // Slow-motion scale while this gun is held and an attack warning shows.
    float TimeScaleWarning = 0.3f;
    // Rescue mission in which the gun is offered; -1 for never.
    int MissionShow = -1;
    // Whether the try-gun offer may lend it.
    bool IsTry = false;
};
