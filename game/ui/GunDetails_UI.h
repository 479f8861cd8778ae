#pragma once
// The shop's stats of one gun: name, damage, bullets and fire rate.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/models/WeaponConfig.h"

class GunDetails_UI : public SingletonGame<GunDetails_UI> {
public:
    engine::Ref<engine::Text> TxtName;
    engine::Ref<engine::Text> TxtDamage;
    engine::Ref<engine::Text> TxtBulletCount;
    engine::Ref<engine::Text> TxtFireRate;

    void Show(const WeaponConfig& config);
};
