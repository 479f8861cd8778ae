#pragma once
// One level of the Rescue mission map: a tick once won, a pulse on the level to play next; boss
// slots always carry their mark.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/foundation/MonoBase.h"

class LevelSlot : public MonoBase {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseTime = 0.4f;

    bool IsBoss = false;
    engine::Ref<engine::GameObject> TickIcon;

    void Config(int level);
    int Level() const { return _level; }
    bool IsPulsing() const { return _tween.IsActive(); }

private:
    int _level = 0;
    engine::Tween _tween;
};
