/*
 * Redraws the gun's picture each frame, one image per layer. Tick takes the body from the equipped
 * gun and the other layers from its attachment manager, and passes each sprite to AssignSprite,
 * which decides whether the layer shows. A part that is not fitted gives a null sprite and so
 * hides its layer.
 */
#include "game/player/ImageWeapon.h"

#include "game/player/GripBehaviour.h"
#include "game/player/LaserBehaviour.h"
#include "game/player/MagazineBehaviour.h"
#include "game/player/MuzzleBehaviour.h"
#include "game/player/ScopeBehaviour.h"

void ImageWeapon::Tick() {
    if (!equippedWeapon)
        return;
    attachmentManagerBehaviour = equippedWeapon->GetAttachmentManager();
    // Drawn before the manager is checked, so a gun without one still gets its body picture.
    AssignSprite(imageWeaponBody, equippedWeapon->GetSpriteBody());
    if (!attachmentManagerBehaviour)
        return;

    ScopeBehaviour* scopeDefault = attachmentManagerBehaviour->GetEquippedScopeDefault();
    AssignSprite(imageWeaponScopeDefault, scopeDefault != nullptr ? scopeDefault->GetSprite() : nullptr,
                 scopeDefault == nullptr);

    ScopeBehaviour* scope = attachmentManagerBehaviour->GetEquippedScope();
    // When the equipped scope is the default one, the layer above already shows it; hiding this
    // one keeps the same sprite from being drawn twice.
    AssignSprite(imageWeaponScope, scope != nullptr ? scope->GetSprite() : nullptr,
                 scope == nullptr || scope == scopeDefault);

    MagazineBehaviour* magazine = attachmentManagerBehaviour->GetEquippedMagazine();
    AssignSprite(imageWeaponMagazine, magazine != nullptr ? magazine->GetSprite() : nullptr,
                 magazine == nullptr);
    LaserBehaviour* laser = attachmentManagerBehaviour->GetEquippedLaser();
    AssignSprite(imageWeaponLaser, laser != nullptr ? laser->GetSprite() : nullptr, laser == nullptr);
    GripBehaviour* grip = attachmentManagerBehaviour->GetEquippedGrip();
    AssignSprite(imageWeaponGrip, grip != nullptr ? grip->GetSprite() : nullptr, grip == nullptr);
    MuzzleBehaviour* muzzle = attachmentManagerBehaviour->GetEquippedMuzzle();
    AssignSprite(imageWeaponMuzzle, muzzle != nullptr ? muzzle->GetSprite() : nullptr, muzzle == nullptr);
}

void ImageWeapon::AssignSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite,
                               bool forceHide) {
    if (image == nullptr)
        return;
    // The sprite is set even when the layer ends up hidden, so a null replaces the previous gun's
    // picture.
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr && !forceHide);
}
