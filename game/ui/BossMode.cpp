/*
 * Runs the boss fight: Show resets the health count and the bar, then SpawnBoss makes the boss,
 * wires its hits and starts its rise. From then on the boss's callback drives everything, each hit
 * lowering _currentHealth and redrawing the bar until the fight ends at zero. Health is counted
 * here, while the helicopter's own Health is only read as the full value.
 */
#include "game/ui/BossMode.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/actors/BossController.h"
#include "game/actors/LevelManager.h"
#include "game/helicopter/HellicopterController.h"
#include "game/ui/GameManager.h"

namespace {
constexpr const char* WarningRoutineName = "WarningRoutine";
}  // namespace

void BossMode::Show() {
    PanelMode::Show();
    const HellicopterController* helicopter = GameManager::Helicopter.Get();
    _currentHealth = helicopter ? helicopter->Health : 0;
    if (engine::Image* bar = HealthBar.Get())
        bar->SetFillAmount(1.0f);
    SpawnBoss();
}

void BossMode::SpawnBoss() {
    const LevelManager* level = LevelManager::Existing();
    HellicopterController* helicopter = GameManager::Helicopter.Get();
    const int id = level ? level->BossId : 0;
    // A missing level counts as id 0. With three bosses only 0 to 2 pass, and an empty entry in
    // the list is refused too.
    if (id < 0 || static_cast<size_t>(id) >= BossList.size() || !BossList[id]) {
        engine::Log::Error("BossMode: the level's BossId {} is not one of the {} bosses", id,
                           BossList.size());
        return;
    }
    if (!helicopter) {
        engine::Log::Error("BossMode: no helicopter to bring the boss in beside");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*BossList[id], helicopter->transform());
    BossController* boss = copy ? copy->GetComponent<BossController>() : nullptr;
    if (!boss) {
        engine::Log::Error("BossMode: boss template {} has no BossController", id);
        return;
    }
    _bossSpawn = boss;
    engine::Transform* t = boss->transform();
    // Only the height differs from the resting place, so the tween below needs to move Y alone.
    t->SetLocalPosition({SpawnPos.x, SpawnDepth, SpawnPos.z});
    t->SetLocalRotation(engine::Quaternion::Euler(SpawnRot));

    engine::Ref<BossMode> self(this);
    boss->HelicopterHitCallback += [self](int damage) {
        if (BossMode* mode = self.Get())
            mode->OnHelicopterHit(damage);
    };
    // The rise ends 8 s after the spawn, and the boss may be gone by then, so the callback checks
    // a Ref instead of keeping the raw pointer.
    engine::Ref<BossController> risen(boss);
    engine::Tweens::LocalMoveY(t, SpawnPos.y, RiseDuration).SetDelay(RiseDelay).OnComplete([risen] {
        if (BossController* b = risen.Get())
            b->StartAttack();
    });
    // A second spawn restarts the wait, so an older routine cannot hide the panel early.
    StopRoutine(WarningRoutineName);
    StartRoutine(WarningRoutineName, WarningRoutine());
}

engine::Routine BossMode::WarningRoutine() {
    co_await engine::WaitForSeconds{WarningSeconds};
    if (PanelWarning)
        PanelWarning->SetActive(false);
}

void BossMode::OnHelicopterHit(int damage) {
    // Health is spent first, so on the last hit Death runs before the explosion call below.
    UpdateHelicopterHealthBar(damage);
    if (HellicopterController* helicopter = GameManager::Helicopter.Get())
        helicopter->HelicopterExplosion();
}

void BossMode::UpdateHelicopterHealthBar(int damage) {
    _currentHealth -= damage;
    HellicopterController* helicopter = GameManager::Helicopter.Get();
    const int full = helicopter ? helicopter->Health : 0;
    // The casts avoid integer division: 150 left of 200 fills 0.75. Without a helicopter, full is
    // 0 and the bar shows empty.
    if (engine::Image* bar = HealthBar.Get())
        bar->SetFillAmount(full > 0 ? static_cast<float>(_currentHealth) / static_cast<float>(full) : 0.0f);
    if (_currentHealth > 0)
        return;
    if (BossController* boss = _bossSpawn.Get())
        boss->gameObject()->SetActive(false);
    if (helicopter)
        helicopter->Death();
}
