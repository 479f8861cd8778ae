#include "game/ui/WaveLevelSlot.h"

#include "engine/tween/Tweens.h"
#include "game/ui/LevelSlot.h"

void WaveLevelSlot::Draw(int level, int next) {
    _level = level;
    if (Icon)
        Icon->SetActive(level < next);
    if (level != next)
        return;
    // One pulse per slot: a second endless tween on the same scale would fight the first.
    _tween.Kill();
    transform()->SetLocalScale(engine::Vector3::one());
    _tween = engine::Tweens::Scale(transform(), engine::Vector3::one() * LevelSlot::PulseScale,
                                   LevelSlot::PulseTime)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}
