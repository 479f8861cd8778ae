#pragma once
// The health bar over an enemy: shown for one second after each hit, its filled part scaled to the
// health left.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/foundation/MonoBase.h"

class EnemyHealthCanvas : public MonoBase {
public:
    engine::Ref<engine::GameObject> Bar;
    engine::Ref<engine::Transform> HealthBar;

    void OnEnable() override;
    void LateUpdate() override;

    // Shows the bar at `ratio` (zero or below on the killing hit); each call keeps it up one more
    // second of game time.
    void UpdateHealth(float ratio);
    void Hide();

private:
    engine::Routine HideRoutine();

    engine::Ref<engine::Transform> _cam;
};
