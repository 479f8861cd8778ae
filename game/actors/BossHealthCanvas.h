#pragma once
// The percentage health bar over the boss's body and over each of its guns. It faces the same way
// as the player's camera, so it reads flat on the screen wherever the boss drifts.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MonoBase.h"

class BossHealthCanvas : public MonoBase {
public:
    engine::Ref<engine::GameObject> Bar;
    engine::Ref<engine::Image> HealthBar;
    engine::Ref<engine::Text> TxtHealth;

    void OnEnable() override;
    void LateUpdate() override;

    // Fills the bar to `ratio` (0 or below shows it empty) and writes the rounded percentage.
    void UpdateHealth(float ratio);

private:
    engine::Ref<engine::Transform> _cam;
};
