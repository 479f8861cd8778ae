/*
 * Applies one hit to a boss part and reports whether it killed. It does not check for an earlier
 * death, so callers test _isDeath first.
 */
#include "game/actors/BossPart.h"

#include "engine/core/GameObject.h"
#include "game/actors/BossHealthCanvas.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"

bool BossPart::TakeHit(int damage, engine::Vector3 point) {
    PoolUtils::Spawn(PoolConstants::FX_Bullet_Hit, point, engine::Quaternion::identity());
    _currentHealth -= damage;
    // With Health 200 and 50 left the bar gets 0.25; a zero Health avoids the division.
    if (BossHealth)
        BossHealth->UpdateHealth(Health > 0 ? static_cast<float>(_currentHealth) / static_cast<float>(Health)
                                            : 0.0f);
    if (_currentHealth > 0)
        return false;
    _isDeath = true;
    if (BossHealth)
        BossHealth->gameObject()->SetActive(false);
    return true;
}
