/*
 * Swings the arm to its raised or lowered angle, first killing any swing still running so two
 * tweens never drive it at once.
 */
#include "game/actors/LevelCrossing.h"

#include "engine/tween/Tweens.h"

void LevelCrossing::Barrier(bool open) {
    _open = open;
    if (engine::Transform* arm = Arm.Get()) {
        engine::Tweens::Kill(arm);
        engine::Tweens::LocalRotate(arm, {0, 0, open ? OpenAngle : 0.0f}, SwingSeconds);
    }
}
