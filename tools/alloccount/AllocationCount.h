#pragma once
// Heap allocations counted program-wide: every operator new (Bullet's blocks come from operator new
// too, see engine/physics/BulletHeap.cpp). Linking rf_alloc_count replaces the global allocator, so
// only tests and benchmarks link it.
namespace alloc_count {

long long Total();

// Allocations made since construction.
class Window {
public:
    Window() : _start(Total()) {}
    long long count() const { return Total() - _start; }

private:
    long long _start;
};

}  // namespace alloc_count
