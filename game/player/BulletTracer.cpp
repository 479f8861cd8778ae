/*
 * Stretches a streak between the bullet and its starting point each frame.
 */
#include "game/player/BulletTracer.h"

#include <algorithm>

void BulletTracer::OnEnable() {
    _from = transform()->position();
    LateUpdate();
}

void BulletTracer::LateUpdate() {
    engine::Transform* streak = Streak.Get();
    if (!streak)
        return;
    // After 3 units this is -1 and the streak stays hidden; after 10 it is 5.
    const float length = std::min(Length, engine::Vector3::Distance(transform()->position(), _from) - Skip);
    streak->gameObject()->SetActive(length > 0.01f);
    streak->SetLocalScale({1.0f, 1.0f, std::max(length, 0.01f)});
    streak->SetLocalPosition({0.0f, 0.0f, -length / 2.0f});
}
