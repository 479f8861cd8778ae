/*
 * Describes the player's projectiles and their blasts as prefabs shared by the whole run. An
 * accessor makes its prefab on the first call and returns the same reference from then on. Bullet,
 * rocket and grenade pass MakePrefab a function that fills an object with its layer, shape,
 * collider, body and script, while the blasts come ready from WeaponEffectsTemplate. Rocket and
 * grenade fetch their blast through its accessor, so it need not be made beforehand.
 */
#include "game/templates/ProjectileTemplates.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/BulletTracer.h"
#include "game/player/PlayerLayers.h"
#include "game/player/legacy/GrenadeScript.h"
#include "game/player/legacy/Projectile.h"
#include "game/player/legacy/ProjectileScript.h"
#include "game/templates/SceneKit.h"
#include "game/templates/WeaponEffectsTemplate.h"

namespace ProjectileTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Makes a new material on each call. The glow is set only when its red, green and blue add up to
// more than zero: the bullet's orange gives about 1.98 and is set, while black would leave the
// material as created.
engine::MeshRenderer* Shape(GameObject& g, std::shared_ptr<engine::Mesh> mesh, Color color,
                            Color emission = {}) {
    auto material = engine::Material::Create(engine::ShaderKind::Lit, color);
    if (emission.r + emission.g + emission.b > 0)
        material->SetColor("_EmissionColor", emission);
    return SceneKit::Draw(g, std::move(mesh), {material});
}

// For things that fly straight: with gravity off, nothing here bends their path.
engine::Rigidbody* FlyingBody(GameObject& g, float mass) {
    auto* body = g.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(false);
    // Fast and small: swept, so it cannot pass through a zombie between two steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    return body;
}

}  // namespace

const engine::PrefabRef& Bullet() {
    // A local static is initialised once, on the first call, and C++ guarantees this even if two
    // threads arrive together.
    static const engine::PrefabRef prefab = engine::MakePrefab("Bullet", [](GameObject& g) {
        g.SetLayer(PlayerLayers::Bullet);
        Shape(g, engine::MeshKit::Box({0.03f, 0.03f, 0.35f}), Color::Hex(0xffe08a), Color::Hex(0xffb347));
        // The streak's box is one unit long, so its z scale reads directly as length: a scale of
        // 12 draws a streak of 12 units. It is a child, so it can be stretched without changing
        // the bullet itself.
        GameObject* streak =
            SceneKit::MeshChild(g, "Tracer", engine::MeshKit::Box({0.03f, 0.03f, 1.0f}),
                                {engine::Material::Create(engine::ShaderKind::Unlit, Color::Hex(0xffe9a8))});
        streak->SetLayer(PlayerLayers::Bullet);
        g.AddComponent<BulletTracer>()->Streak = streak->transform();
        // The ball is 0.1 across, so it is wider than the 0.03 body but much shorter than its 0.35
        // length.
        g.AddComponent<engine::SphereCollider>(0.05f);
        FlyingBody(g, 0.02f);
        auto* bullet = g.AddComponent<Legacy::Projectile>();
        bullet->destroyAfter = 3.0f;
        bullet->destroyOnImpact = true;
        using WeaponEffectsTemplate::Surface;
        // Each of the four surfaces gets a list of its own with a single effect in it.
        bullet->bloodImpactPrefabs = {WeaponEffectsTemplate::Impact(Surface::Blood)};
        bullet->metalImpactPrefabs = {WeaponEffectsTemplate::Impact(Surface::Metal)};
        bullet->dirtImpactPrefabs = {WeaponEffectsTemplate::Impact(Surface::Dirt)};
        bullet->concreteImpactPrefabs = {WeaponEffectsTemplate::Impact(Surface::Concrete)};
    });
    return prefab;
}

const engine::PrefabRef& RocketExplosion() {
    static const engine::PrefabRef prefab =
        WeaponEffectsTemplate::Explosion("FX_Explosion_Rocket", 1.5f, 2.0f);
    return prefab;
}

// Built just as the rocket's blast is, with a different name and larger numbers. It stays a
// separate prefab, so the two never share pooled objects.
const engine::PrefabRef& GrenadeExplosion() {
    static const engine::PrefabRef prefab =
        WeaponEffectsTemplate::Explosion("FX_Explosion_Grenade", 2.0f, 2.5f);
    return prefab;
}

// The object carries the body and script, while flame and smoke are children whose transforms go
// to the script, so it can treat each on its own.
const engine::PrefabRef& Rocket() {
    static const engine::PrefabRef prefab = engine::MakePrefab("Rocket", [](GameObject& g) {
        g.SetLayer(PlayerLayers::Bullet);
        Shape(g, engine::MeshKit::Capsule(0.06f, 0.5f), Color::Hex(0x4f5b3a));
        // The collider is a little wider than the drawn rocket, 0.08 against 0.06, at the same
        // length.
        g.AddComponent<engine::CapsuleCollider>(0.08f, 0.5f, 2);
        FlyingBody(g, 1.0f);
        auto* rocket = g.AddComponent<Legacy::ProjectileScript>();
        rocket->force = 5000.0f;
        rocket->radius = 6.0f;
        rocket->despawnTime = 10.0f;
        rocket->destroyDelay = 0.5f;
        // Calling the accessor here makes the blast if nobody has asked for it yet, so the order
        // of first use does not matter.
        rocket->explosionPrefab = RocketExplosion();
        rocket->usesParticles = true;

        GameObject* flame = GameObject::Create("Flame", g.transform());
        // The rocket reaches 0.25 behind its centre, so the flame starts just past the tail and
        // the smoke slightly farther back.
        flame->transform()->SetLocalPosition({0, 0, -0.3f});
        auto* fire = flame->AddComponent<engine::ParticleSystem>();
        fire->RateOverTime = 80;
        fire->StartLifetime = {0.05f, 0.12f};
        fire->StartSpeed = {1, 2};
        fire->StartSize = {0.08f, 0.16f};
        fire->StartColor = Color::Hex(0xfff1a8);
        fire->StartColorMax = Color::Hex(0xff7b1c);
        fire->ShapeAngle = 8;
        fire->ShapeRadius = 0.02f;
        // Turned round to blow toward -z, away from the flight direction.
        flame->transform()->SetLocalEulerAngles({0, 180, 0});
        GameObject* smoke = GameObject::Create("Smoke", g.transform());
        smoke->transform()->SetLocalPosition({0, 0, -0.35f});
        auto* trail = smoke->AddComponent<engine::ParticleSystem>();
        trail->RateOverTime = 40;
        trail->StartLifetime = {0.6f, 1.0f};
        trail->StartSpeed = {0.1f, 0.3f};
        trail->StartSize = {0.15f, 0.3f};
        trail->StartColor = {0.7f, 0.7f, 0.7f, 0.6f};
        trail->StartColorMax = {0.5f, 0.5f, 0.5f, 0.5f};
        // In world space a puff stays where it was born while the rocket flies on, which draws the
        // trail. At 40 a second and up to one second of life, about 40 puffs are alive at once.
        trail->SimulationSpace = engine::ParticleSpace::World;
        trail->ColorOverLifetime = true;
        // The end colour has zero alpha, so puffs fade out instead of vanishing at once.
        trail->EndColor = {0.4f, 0.4f, 0.4f, 0};
        rocket->flameParticles = flame->transform();
        rocket->smokeParticles = smoke->transform();
    });
    return prefab;
}

const engine::PrefabRef& Grenade() {
    static const engine::PrefabRef prefab = engine::MakePrefab("Grenade", [](GameObject& g) {
        g.SetLayer(PlayerLayers::Bullet);
        Shape(g, engine::MeshKit::Sphere(0.06f), Color::Hex(0x3d4a2c));
        g.AddComponent<engine::SphereCollider>(0.06f);
        // FlyingBody is not used here because it would turn gravity off, and a thrown grenade has
        // to fall in an arc. The swept collision is therefore set again by hand.
        auto* body = g.AddComponent<engine::Rigidbody>();
        body->SetMass(1.0f);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto* bounce = g.AddComponent<engine::AudioSource>();
        bounce->SetClip(engine::AudioClip::Find("sfx_impact_0"));
        auto* grenade = g.AddComponent<Legacy::GrenadeScript>();
        grenade->grenadeTimer = 2.5f;
        // Twice the radius given to the rocket.
        grenade->radius = 12.0f;
        grenade->minimumForce = 600.0f;
        grenade->maximumForce = 900.0f;
        grenade->explosionPrefab = GrenadeExplosion();
        // The script gets the source with its clip already in place, so it has no sound to look
        // up.
        grenade->impactSound = bounce;
    });
    return prefab;
}

}  // namespace ProjectileTemplates
