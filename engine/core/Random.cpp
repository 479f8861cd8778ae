/*
 * Draws all values from one global generator, so the same seed and the same order of calls repeat
 * the same results. The sphere and circle helpers draw points in the enclosing cube or square
 * until one fits, so they use a varying number of draws.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::mt19937_64 g_rng(20261223u);
}

std::mt19937_64& Random::Engine() { return g_rng; }

void Random::InitState(uint64_t seed) { g_rng.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(g_rng);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits give every float step of [0, 1], both ends included.
    float u = static_cast<float>(g_rng() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        // Points within 0.01 of the centre are drawn again, as normalizing a near-zero vector is
        // unreliable.
        if (v.SqrMagnitude() > 1e-4f) return v.Normalized();
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

}  // namespace engine
