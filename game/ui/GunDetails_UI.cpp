/*
 * Writes one gun's four stats to their text fields, each skipped on its own when not set.
 */
#include "game/ui/GunDetails_UI.h"

#include <string>

void GunDetails_UI::Show(const WeaponConfig& config) {
    if (TxtName)
        TxtName->SetText(config.Name);
    if (TxtDamage)
        TxtDamage->SetText(std::to_string(config.Damage));
    if (TxtBulletCount)
        TxtBulletCount->SetText(std::to_string(config.BulletCount));
    if (TxtFireRate)
        TxtFireRate->SetText(std::to_string(config.FireRate));
}
