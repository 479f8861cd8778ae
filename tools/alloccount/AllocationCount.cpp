/*
 * Replaces the plain, array and nothrow forms of operator new with ones that add one to a shared
 * atomic counter and take memory from malloc, and the matching delete forms with ones that give it
 * to free. Total reads the counter, which deletes leave alone, so the difference of two readings
 * is the allocations made between them.
 */
#include "tools/alloccount/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements pair up, but GCC cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long long> allocations{0};

void* Counted(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a request for 0 bytes with null, which operator new would take for a
    // failure.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Counted(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace alloc_count {

long long Total() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace alloc_count
