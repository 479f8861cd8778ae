#pragma once
// The mark a bullet leaves where it struck (blood, sparks on metal, dust, concrete chips): it plays
// one of its sounds and disappears `despawnTimer` seconds later, back to the pool when it came from
// one, destroyed otherwise.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

class ImpactEffect : public MonoBase {
public:
    // Set by the template.
    float despawnTimer = 2.0f;
    std::vector<engine::AudioClipPtr> impactSounds;
    engine::Ref<engine::AudioSource> audioSource;

    // Set by whoever placed it: whether it came from the pool.
    bool FromPool = false;

    void OnEnable() override;

private:
    engine::Routine DespawnTimer();
};
