/*
 * Supplies the prefabs for shots and blasts, each described by a builder function that MakePrefab
 * receives. Burst sets up the one-shot particle system that the flash, the impacts and the
 * explosion then adjust. The muzzle and impact prefabs are made on first request and kept in
 * statics, so later calls return the same one. Explosion makes a new prefab on each call, because
 * its name, size and duration vary.
 */
#include "game/templates/WeaponEffectsTemplate.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/Explosion.h"
#include "game/player/ImpactEffect.h"

namespace WeaponEffectsTemplate {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

// There is no steady emission: all `count` particles leave at time zero and live between half of
// `lifetime` and the whole of it. They fade to a transparent `to`. World space keeps them where
// they were thrown when the emitter moves, and a caller that wants the burst to start by itself
// must turn PlayOnAwake on.
ParticleSystem* Burst(GameObject& g, int count, engine::Vector2 speed, engine::Vector2 size, Color from,
                      Color to, float lifetime) {
    auto* p = g.AddComponent<ParticleSystem>();
    p->Loop = false;
    p->PlayOnAwake = false;
    p->RateOverTime = 0;
    p->Duration = lifetime;
    p->StartLifetime = {lifetime * 0.5f, lifetime};
    p->StartSpeed = speed;
    p->StartSize = size;
    p->StartColor = from;
    p->StartColorMax = to;
    p->ColorOverLifetime = true;
    p->EndColor = {to.r, to.g, to.b, 0};
    p->SimulationSpace = engine::ParticleSpace::World;
    p->Bursts = {{0.0f, count}};
    return p;
}

}  // namespace

engine::PrefabRef MuzzleFlash() {
    static const engine::PrefabRef prefab = engine::MakePrefab("MuzzleFlash", [](GameObject& g) {
        // A burst of 0 means that playing the system releases nothing; particles have to be
        // emitted explicitly. They last 0.03 to 0.06 seconds, and local space keeps them at the
        // barrel as it turns.
        ParticleSystem* p =
            Burst(g, 0, {1, 3}, {0.05f, 0.12f}, Color::Hex(0xfff2a8), Color::Hex(0xff9a2e), 0.06f);
        p->Shape = engine::ParticleShape::Cone;
        p->ShapeAngle = 12;
        p->ShapeRadius = 0.01f;
        p->SimulationSpace = engine::ParticleSpace::Local;
    });
    return prefab;
}

engine::PrefabRef MuzzleLight() {
    static const engine::PrefabRef prefab = engine::MakePrefab("MuzzleLight", [](GameObject& g) {
        auto* light = g.AddComponent<engine::Light>(engine::LightType::Point);
        light->SetColor(Color::Hex(0xffc46b));
        light->SetIntensity(2.5f);
        light->SetRange(6.0f);
    });
    return prefab;
}

// Each surface's prefab is made the first time it is asked for and then reused from its slot.
engine::PrefabRef Impact(Surface surface) {
    struct Look {
        const char* name;
        Color from, to;
        int count;
    };
    // The rows follow the order of Surface, since the enum value is the index: Dirt is 2 and picks
    // the third row. A new surface needs a row here and a larger `prefabs` array.
    static const Look looks[] = {
        {"Impact_Blood", Color::Hex(0x9e0b0b), Color::Hex(0x4a0505), 14},
        {"Impact_Metal", Color::Hex(0xfff4c2), Color::Hex(0xffa640), 10},
        {"Impact_Dirt", Color::Hex(0x7a6248), Color::Hex(0x3f3226), 16},
        {"Impact_Concrete", Color::Hex(0xbdb7ad), Color::Hex(0x77726b), 12},
    };
    static engine::PrefabRef prefabs[4];
    const int i = static_cast<int>(surface);
    if (!prefabs[i]) {
        const Look look = looks[i];
        prefabs[i] = engine::MakePrefab(look.name, [look](GameObject& g) {
            ParticleSystem* p = Burst(g, look.count, {1, 4}, {0.03f, 0.09f}, look.from, look.to, 0.4f);
            p->Shape = engine::ParticleShape::Hemisphere;
            p->ShapeRadius = 0.05f;
            p->GravityModifier = 1.0f;
            p->PlayOnAwake = true;
            auto* audio = g.AddComponent<engine::AudioSource>();
            auto* impact = g.AddComponent<ImpactEffect>();
            // Longer than the 0.4 seconds a particle can live, so the marks have faded before the
            // object goes.
            impact->despawnTimer = 1.0f;
            impact->audioSource = audio;
            // The sound is optional: if no clip is found, the list is left as it was and the
            // particles still play.
            if (auto clip = engine::AudioClip::Find("sfx_bullet_hit"))
                impact->impactSounds = {clip};
        });
    }
    return prefabs[i];
}

// The builder captures size and duration by value, so it does not depend on this call's arguments
// afterwards.
engine::PrefabRef Explosion(std::string_view name, float size, float seconds) {
    return engine::MakePrefab(std::string(name), [size, seconds](GameObject& g) {
        // Speeds, particle sizes, radius and light range all grow with `size`. At size 2 the fire
        // flies at 4 to 14, its particles measure 1.2 to 3.2 and the light reaches 24.
        ParticleSystem* fire = Burst(g, 40, {2 * size, 7 * size}, {0.6f * size, 1.6f * size},
                                     Color::Hex(0xffd27a), Color::Hex(0xd2401a), 0.8f);
        fire->Shape = engine::ParticleShape::Sphere;
        fire->ShapeRadius = 0.3f * size;
        fire->PlayOnAwake = true;
        GameObject* smoke = GameObject::Create("Smoke", g.transform());
        ParticleSystem* s = Burst(*smoke, 24, {0.5f * size, 2 * size}, {1.0f * size, 2.4f * size},
                                  Color{0.3f, 0.3f, 0.3f, 0.8f}, Color{0.15f, 0.15f, 0.15f, 0.6f}, 1.6f);
        s->Shape = engine::ParticleShape::Hemisphere;
        // Negative gravity makes the smoke drift upward after the fire has gone.
        s->GravityModifier = -0.1f;
        s->PlayOnAwake = true;
        auto* light = g.AddComponent<engine::Light>(engine::LightType::Point);
        light->SetColor(Color::Hex(0xff9a40));
        light->SetIntensity(3.0f);
        light->SetRange(12.0f * size);
        auto* explosion = g.AddComponent<::Explosion>();
        // Not derived from the particles: the smoke can live 1.6 seconds, so a shorter `seconds`
        // cuts it off.
        explosion->TimeDestroy = seconds;
        // Blasts the size of a rocket's and up shake the view, a grenade's (2) fully; a bullet's
        // spark on armour does not.
        explosion->Shake = size < 1.0f ? 0.0f : engine::Mathf::Clamp01(size / 2.0f);
    });
}

}  // namespace WeaponEffectsTemplate
