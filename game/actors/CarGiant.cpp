/*
 * Runs a car that waits for help and can be destroyed once: a looping routine begun in Start
 * floats the call text, and the first Enemy trigger contact ends it all. The loop has no exit of
 * its own.
 */
#include "game/actors/CarGiant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/actors/FloatText.h"
#include "game/actors/LevelGiant.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/Tags.h"
#include "game/sound/SoundUtils.h"

void CarGiant::Start() {
    StartRoutine("HelpRoutine", HelpRoutine());
}

engine::Routine CarGiant::HelpRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds{static_cast<float>(engine::Random::Range(5, 15))};
        const engine::Vector3 at = transform()->position() + engine::Vector3::up() * 2.0f;
        if (FloatText* text =
                PoolUtils::Spawn<FloatText>(PoolConstants::FloatText, at, engine::Quaternion::identity()))
            text->Show(at, "HELP", GameEnum::FloatTextType::HelpMe, 1.0f, 1.5f);
    }
}

void CarGiant::OnTriggerEnter(engine::Collider* other) {
    // The flag lets a single contact through, so two giants arriving together cost one hostage.
    if (_isDeath || !other->gameObject()->CompareTag(Tags::Enemy))
        return;
    // Set before the event, so a HostageLost listener already sees IsDeath as true.
    _isDeath = true;
    if (ExplosionPool)
        PoolUtils::Spawn(ExplosionPool, transform()->position(), engine::Quaternion::identity());
    SoundUtils::ExplosionBig();
    if (LevelGiant* level = LevelGiant::Existing())
        level->HostageLost.Invoke();
    gameObject()->SetActive(false);
}
