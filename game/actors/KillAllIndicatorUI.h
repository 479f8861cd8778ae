#pragma once
// The kill-all panel's arrow: it turns toward a remaining enemy and blinks red and white while it
// has one; at rest it points up and is white.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class EnemyBase;

class KillAllIndicatorUI : public MonoBase {
public:
    engine::Ref<engine::Image> Indicator;

    EnemyBase* Target() const { return _target.Get(); }

    void Start() override;
    void Update() override;

private:
    engine::Routine SearchRoutine();
    engine::Routine BlinkRoutine();
    void Rest();

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<EnemyBase> _target;
};
