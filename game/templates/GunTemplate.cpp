#include "game/templates/GunTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/player/Grip.h"
#include "game/player/GunFamilySettings.h"
#include "game/player/Magazine.h"
#include "game/player/Muzzle.h"
#include "game/player/PlayerLayers.h"
#include "game/player/Scope.h"
#include "game/player/ScopeSettings.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponAttachmentManager.h"
#include "game/templates/ArmsControllerTemplate.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/WeaponEffectsTemplate.h"

namespace GunTemplate {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The proportions of each family's model: body length and height, barrel length, magazine depth.
struct Proportions {
    float body, height, barrel, magazine;
    Color color;
};

Proportions ProportionsOf(GunFamily family) {
    switch (family) {
        case GunFamily::Pistol:
            return {0.18f, 0.09f, 0.04f, 0.08f, Color::Hex(0x2b2d31)};
        case GunFamily::Smg:
            return {0.38f, 0.09f, 0.12f, 0.16f, Color::Hex(0x34363a)};
        case GunFamily::Shotgun:
            return {0.55f, 0.08f, 0.35f, 0.05f, Color::Hex(0x5a4632)};
        case GunFamily::Sniper:
            return {0.70f, 0.08f, 0.45f, 0.07f, Color::Hex(0x4a5240)};
        case GunFamily::Launcher:
            return {0.80f, 0.16f, 0.10f, 0.0f, Color::Hex(0x55603f)};
        case GunFamily::Rifle:
            break;
    }
    return {0.55f, 0.10f, 0.25f, 0.18f, Color::Hex(0x3b3d40)};
}

std::shared_ptr<engine::Material> Paint(Color color) {
    return engine::Material::Create(engine::ShaderKind::Lit, color);
}

GameObject* Part(GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                 const std::shared_ptr<engine::Material>& material, const Vector3& at) {
    GameObject* g = GameObject::Create(name, parent.transform());
    g->SetLayer(PlayerLayers::FirstPerson);
    g->transform()->SetLocalPosition(at);
    auto* r = g->AddComponent<engine::MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(material);
    return g;
}

const char* FireClip(GunFamily family) {
    switch (family) {
        case GunFamily::Pistol:
            return "sfx_gun_pistol";
        case GunFamily::Shotgun:
            return "sfx_gun_shotgun";
        case GunFamily::Sniper:
            return "sfx_gun_sniper";
        case GunFamily::Launcher:
            return "sfx_gun_rocket";
        default:
            return "sfx_gun_rifle";
    }
}

// While aiming the gun barely sways.
Sway Steadied(Sway s) {
    for (Transformation* t : {&s.look, &s.movement}) {
        for (Direction* d : {&t->location, &t->rotation}) {
            d->horizontal *= 0.25f;
            d->vertical *= 0.25f;
        }
    }
    return s;
}

// A sight on the gun: the iron sight (id 0) or catalogue scope `id`, on top of the body.
Scope* AddScope(GameObject& gun, int id, const GunSettings& settings, const GunFamilySettings& family,
                float top) {
    const ScopeSettings* look = ScopeSettings::Find(id);
    if (look == nullptr) {
        GameObject* g = Part(gun, "IronSight", engine::MeshKit::Box({0.015f, 0.02f, 0.015f}),
                             Paint(Color::Hex(0x1c1c1c)), {0, top + 0.01f, 0.05f});
        auto* scope = g->AddComponent<Scope>();
        scope->fieldOfViewMultiplierAim = settings.IronSightFieldOfViewAim;
        scope->fieldOfViewMultiplierAimWeapon = settings.IronSightFieldOfViewAimWeapon;
        scope->multiplierSpread = settings.IronSightSpread;
        scope->multiplierMouseSensitivity = 0.9f;
        scope->aimingSway = Steadied(family.GunSway);
        return scope;
    }
    GameObject* g =
        Part(gun, "Scope_" + std::to_string(id), engine::MeshKit::Cylinder(look->Radius, look->Length, 12),
             Paint(Color::Hex(0x202226)), {0, top + look->Radius, 0.02f});
    g->transform()->SetLocalEulerAngles({90, 0, 0});
    // The glass, swapped for a hidden material while aiming so it does not block the view.
    auto* renderer = g->GetComponent<engine::MeshRenderer>();
    auto glass = engine::Material::Create(engine::ShaderKind::Lit, Color{0.3f, 0.55f, 0.8f, 0.6f});
    glass->SetBlendMode(engine::BlendMode::Alpha);
    auto hidden = engine::Material::Create(engine::ShaderKind::Unlit, Color{0, 0, 0, 0});
    hidden->SetBlendMode(engine::BlendMode::Alpha);
    renderer->SetSharedMaterials({renderer->sharedMaterial(), glass});
    auto* scope = g->AddComponent<Scope>();
    scope->meshRenderer = renderer;
    scope->materialIndex = 1;
    scope->materialHidden = hidden;
    scope->fieldOfViewMultiplierAim = look->FieldOfViewMultiplierAim;
    scope->fieldOfViewMultiplierAimWeapon = look->FieldOfViewMultiplierAimWeapon;
    scope->multiplierSpread = look->MultiplierSpread;
    scope->multiplierMouseSensitivity = look->MultiplierMouseSensitivity;
    scope->offsetAimingLocation = look->OffsetAimingLocation;
    scope->sprite = engine::ProceduralIcons::Get("scope_" + std::to_string(id));
    scope->aimingSway = Steadied(family.GunSway);
    return scope;
}
}  // namespace

void Build(GameObject& gun, const GunSettings& settings) {
    const GunFamilySettings& family = GunFamilySettings::Of(settings.Family);
    const Proportions p = ProportionsOf(settings.Family);
    gun.SetLayer(PlayerLayers::FirstPerson);
    const auto body = Paint(p.color);
    const auto dark = Paint(Color::Hex(0x18191b));

    Part(gun, "Body", engine::MeshKit::Box({0.05f, p.height, p.body}), body, {0, 0, 0});
    GameObject* barrel = Part(gun, "Barrel", engine::MeshKit::Cylinder(0.012f, p.barrel + 0.01f, 10), dark,
                              {0, p.height * 0.25f, p.body * 0.5f + p.barrel * 0.5f});
    barrel->transform()->SetLocalEulerAngles({90, 0, 0});
    Part(gun, "Handle", engine::MeshKit::Box({0.04f, 0.1f, 0.05f}), dark,
         {0, -p.height * 0.5f - 0.04f, -p.body * 0.25f});

    auto* manager = gun.AddComponent<WeaponAttachmentManager>();
    const float top = p.height * 0.5f;
    manager->scopeDefaultBehaviour = AddScope(gun, 0, settings, family, top);
    for (int id = 1; id <= settings.ScopeCount; ++id) {
        Scope* scope = AddScope(gun, id, settings, family, top);
        scope->gameObject()->SetActive(false);
        manager->scopeArray.emplace_back(scope);
    }
    for (int id = 1; id <= settings.GripCount; ++id) {
        GameObject* g = Part(gun, "Grip_" + std::to_string(id),
                             engine::MeshKit::Box({0.03f, 0.06f + 0.015f * static_cast<float>(id), 0.03f}),
                             dark, {0, -p.height * 0.5f - 0.03f, p.body * 0.3f});
        auto* grip = g->AddComponent<Grip>();
        grip->sprite = engine::ProceduralIcons::Get("grip_" + std::to_string(id));
        g->SetActive(false);
        manager->gripArray.emplace_back(grip);
    }

    GameObject* muzzleObject = GameObject::Create("Muzzle", gun.transform());
    muzzleObject->SetLayer(PlayerLayers::FirstPerson);
    muzzleObject->transform()->SetLocalPosition({0, p.height * 0.25f, p.body * 0.5f + p.barrel + 0.02f});
    auto* muzzle = muzzleObject->AddComponent<Muzzle>();
    muzzle->socket = muzzleObject->transform();
    muzzle->prefabFlashParticles = WeaponEffectsTemplate::MuzzleFlash();
    muzzle->flashParticlesCount = settings.Ammunition == GunAmmunition::Rocket ? 12 : 5;
    muzzle->prefabFlashLight = WeaponEffectsTemplate::MuzzleLight();
    muzzle->flashLightDuration = 0.05f;
    muzzle->audioClipFire = engine::AudioClip::Find(FireClip(settings.Family));
    manager->muzzleArray = {muzzle};

    GameObject* magazineObject =
        p.magazine > 0.0f ? Part(gun, "Magazine", engine::MeshKit::Box({0.035f, p.magazine, 0.05f}), dark,
                                 {0, -p.height * 0.5f - p.magazine * 0.5f, p.body * 0.1f})
                          : GameObject::Create("Magazine", gun.transform());
    auto* magazine = magazineObject->AddComponent<Magazine>();
    magazine->ammunitionTotal = settings.MagazineSize;
    manager->magazineArray = {magazine};

    gun.AddComponent<engine::Animator>(ArmsControllerTemplate::Gun(settings.Family));
    auto* weapon = gun.AddComponent<Weapon>();
    weapon->controller = ArmsControllerTemplate::Arms(settings.Family);
    weapon->weaponName = settings.WeaponName;
    weapon->multiplierMovementSpeed = settings.MultiplierMovementSpeed;
    weapon->automatic = settings.Automatic;
    weapon->boltAction = settings.BoltAction;
    weapon->shotCount = settings.ShotCount;
    weapon->spread = settings.Spread;
    weapon->projectileImpulse = settings.ProjectileImpulse;
    weapon->mask = PlayerLayers::AimMask;
    weapon->maximumDistance = settings.MaximumDistance;
    weapon->cycledReload = settings.CycledReload;
    weapon->canReloadWhenFull = settings.CanReloadWhenFull;
    weapon->automaticReloadOnEmpty = settings.AutomaticReloadOnEmpty;
    weapon->automaticReloadOnEmptyDelay = settings.AutomaticReloadOnEmptyDelay;
    weapon->weaponOffsets = family.Pose;
    weapon->swaySmoothValue = family.SwaySmoothValue;
    weapon->sway = family.GunSway;
    weapon->prefabProjectile = settings.Ammunition == GunAmmunition::Rocket ? ProjectileTemplates::Rocket()
                                                                            : ProjectileTemplates::Bullet();
    weapon->spriteBody = engine::ProceduralIcons::Get("gun_" + std::to_string(settings.Id));
    weapon->audioClipHolster = engine::AudioClip::Find("sfx_gun_holster");
    weapon->audioClipUnholster = engine::AudioClip::Find("sfx_gun_holster");
    weapon->audioClipReload = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadEmpty = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadOpen = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadInsert = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadClose = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipFireEmpty = engine::AudioClip::Find("sfx_gun_empty");
    weapon->audioClipBoltAction = engine::AudioClip::Find("sfx_gun_bolt");
}

}  // namespace GunTemplate
