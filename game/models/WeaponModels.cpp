/*
 * Holds the gun table and answers questions about the gun in play. GunInPlay picks one row, the
 * lent gun before the equipped one, and both stat getters start from it, then add the bonus of the
 * scope or grip the player has equipped. Lending a gun therefore changes damage and fire rate at
 * once, until SetTryGun(-1) takes it back.
 */
#include "game/models/WeaponModels.h"

#include "game/models/GripModels.h"
#include "game/models/ScopeModels.h"

// The table is built on the first call and shared afterwards, so returned references and row
// pointers stay valid. Rows are filled by position: a new WeaponConfig field must keep this order.
const std::vector<WeaponConfig>& WeaponModels::ConfigList() {
    using GameEnum::WeaponType;
    // Id, Type, Name, Damage, BulletCount, FireRate, Money, HasScope, HasGrip, TimeScaleWarning,
    // MissionShow, IsTry.
    static const std::vector<WeaponConfig> list = {
        {0, WeaponType::AR, "M4A1", 100, 1, 610, 420, true, true, 0.3f, 0, true},
        {1, WeaponType::HandGun, "G18", 150, 1, 500, 0, false, true, 0.3f, -1, false},
        {2, WeaponType::AR, "M14", 200, 1, 650, 1500, true, true, 0.3f, 0, false},
        {3, WeaponType::HandGun, "USP", 250, 1, 500, 700, false, true, 0.3f, 1, false},
        {4, WeaponType::ShotGun, "M1014", 400, 6, 125, 2600, true, false, 0.6f, 1, true},
        {5, WeaponType::SMG, "SCAR", 300, 1, 750, 2000, true, true, 0.3f, 2, true},
        {6, WeaponType::HandGun, "M500", 550, 1, 500, 1700, false, true, 0.3f, 2, false},
        {7, WeaponType::SMG, "MP40", 500, 1, 680, 2700, true, true, 0.3f, 3, false},
        {8, WeaponType::SMG, "MP5", 600, 1, 800, 3500, true, true, 0.3f, 3, true},
        {9, WeaponType::HandGun, "Desert Eagle", 750, 1, 500, 2500, false, true, 0.3f, 4, false},
        {10, WeaponType::SMG, "UMP", 850, 1, 750, 4000, true, true, 0.3f, 4, true},
        {11, WeaponType::SMG, "VSS", 850, 1, 700, 3800, true, true, 0.3f, 5, false},
        {12, WeaponType::SMG, "CG15", 900, 1, 650, 4600, true, true, 0.3f, 5, true},
        {13, WeaponType::Rocket, "RL350", 1000, 1, 200, 5400, false, true, 0.3f, 6, true},
        {14, WeaponType::Sniper, "AWM", 1000, 1, 100, 0, true, true, 0.3f, -1, false},
        {15, WeaponType::Sniper, "Kar98k", 1000, 1, 100, 0, true, true, 0.3f, -1, false},
    };
    return list;
}

void WeaponModels::SetTryGun(int id) {
    MutableData().TryGunId = id;
    VeskSave::SaveVeskConfig();
}

const WeaponConfig* WeaponModels::GunInPlay() {
    // With TryGunId 4 and EquipId 0 this gives the M1014; with TryGunId -1 it gives the M4A1.
    const WeaponData& data = GetData();
    return GetConfig(data.TryGunId != -1 ? data.TryGunId : data.EquipId);
}

int WeaponModels::GetDamage() {
    const WeaponConfig* gun = GunInPlay();
    if (gun == nullptr) {
        return 0;
    }
    // An Id without a scope row adds nothing, so the M4A1 then stays at its bare 100.
    const ScopeConfig* scope = ScopeModels::GetConfig(ScopeModels::GetData().EquipId);
    return scope != nullptr ? gun->Damage + scope->Damage : gun->Damage;
}

int WeaponModels::GetFireRate() {
    const WeaponConfig* gun = GunInPlay();
    if (gun == nullptr) {
        return 0;
    }
    const GripConfig* grip = GripModels::GetConfig(GripModels::GetData().EquipId);
    return grip != nullptr ? gun->FireRate + grip->FireRate : gun->FireRate;
}
