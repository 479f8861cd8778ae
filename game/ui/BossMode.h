#pragma once
// The boss sub-mode: brings the level's boss in beside the helicopter, shows the helicopter's health
// bar for the fight and spends that health as the boss's bullets arrive. The boss is made a child of
// the helicopter 150 units below its place, rises into place after 3 s over 5 s and then attacks;
// the warning panel goes 3 s after the boss is brought in. At zero health the boss is hidden and the
// helicopter destroyed, which loses the level.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/ui/PanelMode.h"

class BossController;

class BossMode : public PanelMode<BossMode> {
public:
    static constexpr GameEnum::GameChildType Mode = GameEnum::GameChildType::Boss;
    static constexpr float SpawnDepth = -150.0f;
    static constexpr float RiseDelay = 3.0f;
    static constexpr float RiseDuration = 5.0f;
    static constexpr float WarningSeconds = 3.0f;

    engine::Ref<engine::GameObject> PanelWarning;
    engine::Ref<engine::Image> HealthBar;
    // Where the boss hovers and how it is turned, in the helicopter's frame.
    engine::Vector3 SpawnPos;
    engine::Vector3 SpawnRot;
    // Indexed by the level's BossId.
    std::vector<engine::PrefabRef> BossList;

    int CurrentHealth() const { return _currentHealth; }
    BossController* Boss() const { return _bossSpawn.Get(); }

    void Show();
    void SpawnBoss();
    void UpdateHelicopterHealthBar(int damage);

private:
    engine::Routine WarningRoutine();
    void OnHelicopterHit(int damage);

    int _currentHealth = 0;
    engine::Ref<BossController> _bossSpawn;
};
