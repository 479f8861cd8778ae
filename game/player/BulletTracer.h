#pragma once
// The streak of light a flying bullet draws behind itself, so the player sees where the shots go. It
// lights up `Skip` units out from the muzzle (nearer, it would be a bar across the view) and grows to
// `Length` as the bullet flies on. `Streak` is a child one unit long along z, centred on its origin.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/MonoBase.h"

class BulletTracer : public MonoBase {
public:
    float Length = 5.0f;
    float Skip = 4.0f;
    engine::Ref<engine::Transform> Streak;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vector3 _from;
};
