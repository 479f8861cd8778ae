// Bullet's allocations. Bullet frees and allocates small blocks as bodies come and go (tree nodes of
// the broadphase move between its two trees whenever a proxy starts or stops moving), so blocks up
// to 1 KiB are kept on free lists by size and handed out again; larger ones go to the heap. The
// lists only grow to the most blocks of a size ever live at once.
//
// Installed before main by PhysicsWorld.cpp, ahead of any Bullet allocation; a sanitized build
// leaves Bullet on the plain heap so the sanitizer still sees every block.
#include "engine/physics/detail/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

namespace engine::physics_detail {

namespace {

constexpr size_t kHeader = 16;  // keeps the block 16-aligned behind it
constexpr size_t kGranule = 16;
constexpr size_t kMaxSmall = 1024;
constexpr size_t kClasses = kMaxSmall / kGranule;

struct Header {
    uint32_t sizeClass;  // 0 for a large block
    uint32_t offset;     // from the start of the heap block to the user block
    uint64_t unused;
};
static_assert(sizeof(Header) == kHeader);

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::mutex mutex;
    FreeBlock* free[kClasses + 1] = {};
};

constinit Lists lists;

std::byte* UserBlock(std::byte* base, uintptr_t offset, uint32_t sizeClass) {
    std::byte* user = base + offset;
    ::new (user - kHeader) Header{sizeClass, static_cast<uint32_t>(offset), 0};
    return user;
}

void* Allocate(size_t size, int alignment) {
    size = std::max<size_t>(size, 1);
    if (alignment <= static_cast<int>(kGranule) && size <= kMaxSmall) {
        const auto sizeClass = static_cast<uint32_t>((size + kGranule - 1) / kGranule);
        {
            std::lock_guard lock(lists.mutex);
            if (FreeBlock* b = lists.free[sizeClass]) {
                lists.free[sizeClass] = b->next;
                return b;
            }
        }
        auto* base = static_cast<std::byte*>(::operator new(kHeader + sizeClass * kGranule));
        return UserBlock(base, kHeader, sizeClass);
    }
    const size_t align = std::max<size_t>(static_cast<size_t>(alignment), kGranule);
    auto* base = static_cast<std::byte*>(::operator new(size + align + kHeader));
    const auto start = reinterpret_cast<uintptr_t>(base);
    const uintptr_t user = (start + kHeader + align - 1) & ~(uintptr_t{align} - 1);
    return UserBlock(base, user - start, 0);
}

void Release(void* p) {
    if (!p)
        return;
    auto* user = static_cast<std::byte*>(p);
    const Header* h = std::launder(reinterpret_cast<const Header*>(user - kHeader));
    if (h->sizeClass == 0) {
        ::operator delete(user - h->offset);
        return;
    }
    std::lock_guard lock(lists.mutex);
    auto* b = ::new (p) FreeBlock{lists.free[h->sizeClass]};
    lists.free[h->sizeClass] = b;
}

}  // namespace

void InstallBulletHeap() {
#if defined(__SANITIZE_ADDRESS__)
    return;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return;
#endif
#endif
    btAlignedAllocSetCustomAligned(&Allocate, &Release);
}

}  // namespace engine::physics_detail
