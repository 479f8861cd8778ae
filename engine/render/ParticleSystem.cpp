/*
 * Emits, moves and retires particles on the CPU. Simulate() is the driver: it reacts to the object
 * being switched on or off, advances the clock, turns bursts and the steady rate into Emit()
 * calls, then ages and moves the particles. Play(), Stop() and Pause() only set flags that the
 * next Simulate() acts on, optionally over the whole child tree. Particles are stored in local or
 * world space, so readers go through WorldPosition().
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ComponentList.h"

namespace engine {

namespace {
// Stepping by an odd constant visits every 64-bit value before repeating, so systems start from
// different seeds. The xorshift state must not be zero, as it could never leave it.
uint64_t NextSeed() {
    static uint64_t seed = 0x9E3779B97F4A7C15ull;
    seed += 0x9E3779B97F4A7C15ull;
    return seed;
}

// One material and one texture, made at the first call and shared by the systems that have none of
// their own.
std::shared_ptr<Material> DefaultMaterial() {
    static std::shared_ptr<Material> material = [] {
        auto tex = std::make_shared<Texture>(32, 32, "ParticleDot");
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float dx = (x + 0.5f) / 16.0f - 1.0f, dy = (y + 0.5f) / 16.0f - 1.0f;
                // Opacity falls with the square of the distance from the rim: halfway out a is
                // 0.5, stored as 0.25 * 255 = 63. Corners lie beyond distance 1 and clamp to fully
                // clear.
                float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                tex->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(a * a * 255.0f)));
            }
        auto m = std::make_shared<Material>(ShaderKind::Particle, "ParticleDefault");
        m->SetMainTexture(tex);
        return m;
    }();
    return material;
}
}  // namespace

ParticleSystem::ParticleSystem() : _rng(NextSeed()) {
    ComponentList<ParticleSystem>::Add(this);
}
ParticleSystem::~ParticleSystem() {
    ComponentList<ParticleSystem>::Remove(this);
}

float ParticleSystem::Next01() {
    // xorshift64*
    _rng ^= _rng >> 12;
    _rng ^= _rng << 25;
    _rng ^= _rng >> 27;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>((_rng * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1 << 24);
}

float ParticleSystem::Range(Vector2 r) {
    return r.x + (r.y - r.x) * Next01();
}

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

// A paused system resumes where its clock stood; otherwise the clock and the fractional emission
// start over. Particles already alive stay in both cases.
void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (!p._paused) {
            p._time = 0;
            p._emitCarry = 0;
            // A burst at time zero goes out with the first simulated frame.
        }
        p._paused = false;
        p._emitting = true;
        p._played = true;
    });
}

// Without `clear` the living particles fly on until their lifetimes end, and isPlaying() stays
// true until the last is gone.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& p) {
        p._emitting = false;
        p._paused = false;
        if (clear)
            p._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p._paused = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p._particles.clear(); });
}

bool ParticleSystem::isPlaying() const {
    return !_paused && (_emitting || !_particles.empty());
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// At MaxParticles a new particle is dropped; no older one is replaced.
void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= MaxParticles)
        return;
    Vector3 pos, dir{0, 0, 1};
    switch (Shape) {
        case ParticleShape::Point:
            dir = Vector3{Next01() * 2 - 1, Next01() * 2 - 1, Next01() * 2 - 1}.Normalized();
            break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            Vector3 d;
            // Points are drawn from the cube until one falls inside the unit ball, which spreads
            // them evenly. The lower bound keeps out vectors too short to normalise.
            do {
                d = {Next01() * 2 - 1, Next01() * 2 - 1, Next01() * 2 - 1};
            } while (d.SqrMagnitude() > 1.0f || d.SqrMagnitude() < 1e-4f);
            if (Shape == ParticleShape::Hemisphere && d.y < 0)
                d.y = -d.y;
            dir = d.Normalized();
            pos = d * ShapeRadius;
            break;
        }
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disc: a draw of 0.25 gives r = 0.5,
            // and that half radius holds a quarter of the area.
            float a = Next01() * 2 * Mathf::PI, r = std::sqrt(Next01());
            float spread = std::tan(ShapeAngle * Mathf::Deg2Rad);
            Vector3 radial{std::cos(a) * r, std::sin(a) * r, 0};
            pos = radial * ShapeRadius;
            // The tilt grows with the distance from the axis: a particle at the centre goes
            // straight along +Z, one at the rim leans by the full ShapeAngle.
            dir = (Vector3{0, 0, 1} + radial * spread).Normalized();
            break;
        }
        case ParticleShape::Box:
            pos = {(Next01() - 0.5f) * ShapeBox.x, (Next01() - 0.5f) * ShapeBox.y,
                   (Next01() - 0.5f) * ShapeBox.z};
            dir = {0, 0, 1};
            break;
    }
    Particle p;
    // The floor keeps the age / lifetime division used for drawing away from zero.
    p.lifetime = std::max(0.01f, Range(StartLifetime));
    p.size = Range(StartSize);
    p.color = Color::Lerp(StartColor, StartColorMax, Next01());
    Vector3 velocity = dir * Range(StartSpeed);
    // World-space particles take the transform once, at birth, and do not follow it afterwards.
    if (SimulationSpace == ParticleSpace::World) {
        Transform* t = transform();
        p.position = t->TransformPoint(pos);
        p.velocity = t->TransformDirection(velocity);
    } else {
        p.position = pos;
        p.velocity = velocity;
    }
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    bool active = gameObject() && gameObject()->activeInHierarchy();
    // Switching the object off drops its particles and stops emission, so switching it on again
    // starts clean, playing only if PlayOnAwake is set.
    if (!active) {
        if (_wasActive) {
            _particles.clear();
            _emitting = false;
            _paused = false;
        }
        _wasActive = false;
        return;
    }
    if (!_wasActive) {
        _wasActive = true;
        if (PlayOnAwake)
            Play(false);
    }
    if (_paused)
        return;
    if (_emitting) {
        float before = _time;
        _time += dt;
        // A burst fires when its time lies in (before, _time], so each goes out once per cycle:
        // from 0.48 to 0.52 a burst at 0.5 fires. Time zero needs its own test, as it is never
        // greater than `before`.
        for (const ParticleBurst& b : Bursts)
            if ((b.time > before || (before == 0 && b.time == 0)) && b.time <= _time)
                Emit(b.count);
        // The fraction carries over between frames: at 10 per second and 0.016 s frames, 0.16 is
        // added each time, and the seventh frame reaches 1.12, emits one and keeps 0.12.
        _emitCarry += RateOverTime * dt;
        int n = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(n);
        Emit(n);
        if (_time >= Duration) {
            if (Loop) {
                // The overshoot is kept: a duration of 1 and a time of 1.03 leave 0.03, and bursts
                // up to 0.03 of the new cycle fire at once. The floor avoids a remainder by zero.
                _time = std::fmod(_time, std::max(Duration, 1e-3f));
                for (const ParticleBurst& b : Bursts)
                    if (b.time <= _time)
                        Emit(b.count);
            } else {
                _emitting = false;
            }
        }
    }
    Vector3 g = Vector3{0, -9.81f, 0} * GravityModifier;
    // Local particles move in the object's axes, so gravity is turned into them to keep pulling
    // down in the world.
    if (SimulationSpace == ParticleSpace::Local)
        g = transform()->InverseTransformDirection(g);
    // Survivors are packed towards the front in place and in order. `alive` never passes `i`, so
    // nothing unread is overwritten. Particles emitted above take this step too.
    size_t alive = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime)
            continue;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        _particles[alive++] = p;
    }
    _particles.resize(alive);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return SimulationSpace == ParticleSpace::World ? p.position : transform()->TransformPoint(p.position);
}

// The default is stored in the public field, so later readers of `material` see it as well.
const std::shared_ptr<Material>& ParticleSystem::EffectiveMaterial() {
    if (!material)
        material = DefaultMaterial();
    return material;
}

}  // namespace engine
