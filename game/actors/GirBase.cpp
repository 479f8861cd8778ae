/*
 * Runs an endless routine that waits a random whole number of seconds, then floats a help label
 * over the girl.
 */
#include "game/actors/GirBase.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/actors/FloatText.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"

void GirBase::StartCallForHelp(float height) {
    StartRoutine("CallForHelp", CallForHelp(height));
}

engine::Routine GirBase::CallForHelp(float height) {
    while (true) {
        co_await engine::WaitForSeconds{static_cast<float>(engine::Random::Range(5, 10))};
        // Read after the wait, so the label appears where she is now; it does not follow her
        // afterwards.
        const engine::Vector3 pos = transform()->position() + engine::Vector3::up() * height;
        // When the pool yields no label this call is skipped and the loop goes on.
        if (FloatText* text =
                PoolUtils::Spawn<FloatText>(PoolConstants::FloatText, pos, engine::Quaternion::identity()))
            text->Show(pos, "HELP ME", GameEnum::FloatTextType::HelpMe, 0.2f, 1.5f);
    }
}
