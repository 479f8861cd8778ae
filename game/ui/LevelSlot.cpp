/*
 * Compares a slot's level with the stored map index to choose tick, pulse or neither. With index
 * 5, level 4 is ticked, 5 pulses and 6 has its tick hidden.
 */
#include "game/ui/LevelSlot.h"

#include "engine/tween/Tweens.h"
#include "game/models/MissionModels.h"

void LevelSlot::Config(int level) {
    _level = level;
    const int next = MissionModels::GetData().MapIndex;
    if (level < next) {
        if (TickIcon)
            TickIcon->SetActive(true);
    } else if (level == next) {
        // Made once and replayed, so reopening the map never stacks pulses.
        if (!_tween.IsActive())
            _tween = engine::Tweens::Scale(transform(), engine::Vector3::one() * PulseScale, PulseTime)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetAutoKill(false);
        else
            _tween.Restart();
    } else if (TickIcon) {
        TickIcon->SetActive(false);
    }
    // Comes last so that a boss slot regains the mark the branch above may have hidden.
    if (IsBoss && TickIcon)
        TickIcon->SetActive(true);
}
