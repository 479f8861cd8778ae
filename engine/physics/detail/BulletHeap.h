#pragma once

namespace engine::physics_detail {

// Routes Bullet's allocations through free lists that recycle small blocks (see BulletHeap.cpp).
// Must run before Bullet allocates anything.
void InstallBulletHeap();

}  // namespace engine::physics_detail
