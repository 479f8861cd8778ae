#pragma once
// A simple CPU particle system: emission over time and in bursts from a point, sphere, hemisphere,
// cone or box; lifetime, speed, size and colour ranges; gravity; colour and size over lifetime.
// Simulated once per frame on scaled time (slow motion slows it), drawn as camera-facing quads. It
// draws from its own random sequence so effects never disturb the game's seeded one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSpace { Local, World };

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
};

class ParticleSystem final : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Settings (set by templates).
    float Duration = 1.0f;
    bool Loop = true;
    bool PlayOnAwake = true;
    Vector2 StartLifetime{1, 1};  // min, max seconds
    Vector2 StartSpeed{5, 5};
    Vector2 StartSize{1, 1};
    Color StartColor = Color::white();
    Color StartColorMax = Color::white();  // start colour is a random blend of the two
    float GravityModifier = 0;
    int MaxParticles = 1000;
    ParticleSpace SimulationSpace = ParticleSpace::Local;
    float RateOverTime = 10;
    std::vector<ParticleBurst> Bursts;
    ParticleShape Shape = ParticleShape::Cone;
    float ShapeAngle = 25;  // cone half-angle, degrees (the cone opens along +Z)
    float ShapeRadius = 1;  // sphere, hemisphere and cone base radius
    Vector3 ShapeBox{1, 1, 1};
    bool ColorOverLifetime = false;
    Color EndColor{1, 1, 1, 0};
    float EndSizeMultiplier = 1;
    std::shared_ptr<Material> material;  // default: additive soft dot

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const;
    bool isEmitting() const { return _emitting; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !isPlaying() && !_paused; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    float time() const { return _time; }
    const std::vector<Particle>& particles() const { return _particles; }

    // Advances the system by `dt` seconds (RenderSystem calls this once per frame for every system).
    void Simulate(float dt);
    // World position of a particle (local-space systems follow their transform).
    Vector3 WorldPosition(const Particle& p) const;
    const std::shared_ptr<Material>& EffectiveMaterial();

private:
    void EmitOne();
    float Range(Vector2 r);
    float Next01();
    template <class Fn>
    void ForTree(bool withChildren, Fn&& fn);

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _played = false;
    bool _paused = false;
    bool _wasActive = false;
    float _time = 0;
    float _emitCarry = 0;
    uint64_t _rng;
};

}  // namespace engine
