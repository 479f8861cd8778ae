/*
 * Plays a random impact sound, if it has a source and clips, and starts the removal timer each
 * time it is enabled.
 */
#include "game/player/ImpactEffect.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/foundation/PoolUtils.h"

void ImpactEffect::OnEnable() {
    if (audioSource && !impactSounds.empty()) {
        audioSource->SetClip(impactSounds[engine::Random::Range(0, static_cast<int>(impactSounds.size()))]);
        audioSource->Play();
    }
    StartRoutine("DespawnTimer", DespawnTimer());
}

engine::Routine ImpactEffect::DespawnTimer() {
    co_await engine::WaitForSeconds{despawnTimer};
    // Read only after the wait, so whoever places the effect can still set it after enabling.
    if (FromPool) {
        PoolUtils::Despawn(transform());
    } else {
        engine::Destroy(gameObject());
    }
}
