#pragma once
// A picture of the gun in the player's hands, layered from the gun body and each fitted attachment.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/player/Element.h"
#include "game/player/WeaponAttachmentManagerBehaviour.h"

class ImageWeapon : public Element {
public:
    // Set on the interface object.
    engine::Ref<engine::Image> imageWeaponBody;
    engine::Ref<engine::Image> imageWeaponScopeDefault;
    engine::Ref<engine::Image> imageWeaponScope;
    engine::Ref<engine::Image> imageWeaponMagazine;
    engine::Ref<engine::Image> imageWeaponLaser;
    engine::Ref<engine::Image> imageWeaponGrip;
    engine::Ref<engine::Image> imageWeaponMuzzle;

protected:
    void Tick() override;

private:
    // Shows `sprite` on the layer, enabled only when there is a sprite and the layer is not hidden.
    static void AssignSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite,
                             bool forceHide = false);

    engine::Ref<WeaponAttachmentManagerBehaviour> attachmentManagerBehaviour;
};
