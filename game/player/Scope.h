#pragma once
// A sight on a gun (one of the catalogue's scopes, or the gun's iron sight). While aiming it swaps
// one material of its mesh for a hidden one so the glass does not block the view, and back after.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/ScopeBehaviour.h"
#include "game/player/ScopeReticle.h"

class Scope : public ScopeBehaviour {
public:
    // Set by the template.
    float multiplierMouseSensitivity = 0.8f;
    float multiplierSpread = 0.1f;
    std::shared_ptr<engine::Sprite> sprite;
    Sway aimingSway;
    engine::Vector3 offsetAimingLocation;
    engine::Vector3 offsetAimingRotation;
    float fieldOfViewMultiplierAim = 0.9f;
    float fieldOfViewMultiplierAimWeapon = 0.7f;
    int materialIndex = 3;
    std::shared_ptr<engine::Material> materialHidden;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The sight picture while aiming through it.
    ScopeReticle Reticle = ScopeReticle::Iron;

    void Awake() override;

    float GetMultiplierMouseSensitivity() const override { return multiplierMouseSensitivity; }
    float GetMultiplierSpread() const override { return multiplierSpread; }
    const Sway& GetSwayAiming() const override { return aimingSway; }
    engine::Vector3 GetOffsetAimingLocation() const override { return offsetAimingLocation; }
    engine::Vector3 GetOffsetAimingRotation() const override { return offsetAimingRotation; }
    float GetFieldOfViewMultiplierAim() const override { return fieldOfViewMultiplierAim; }
    float GetFieldOfViewMultiplierAimWeapon() const override { return fieldOfViewMultiplierAimWeapon; }
    std::shared_ptr<engine::Sprite> GetSprite() const override { return sprite; }
    void OnAim() override;
    void OnAimStop() override;

private:
    void SetMaterial(const std::shared_ptr<engine::Material>& material);

    std::shared_ptr<engine::Material> materialDefault;
};
