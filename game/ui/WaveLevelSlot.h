#pragma once
// One wave of the Giant or Matrix map: its mark once won and a pulse on the wave to play next.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/foundation/MonoBase.h"

class WaveLevelSlot : public MonoBase {
public:
    engine::Ref<engine::GameObject> Icon;

    int Level() const { return _level; }
    bool IsPulsing() const { return _tween.IsActive(); }

protected:
    // `next` is the wave the player plays next.
    void Draw(int level, int next);

private:
    int _level = 0;
    engine::Tween _tween;
};
