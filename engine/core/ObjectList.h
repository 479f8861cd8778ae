#pragma once
// One list of ObjectRegistry: its members whose game object is active in the hierarchy first, then
// the others. Every change costs the same whatever the list's length (members trade places and each
// knows its slot), so the order inside is meaningless; readers sort what they take out. A list's
// version is the registry clock's reading at its last change, so a cache built from lists is fresh
// while none of them has a version past the clock reading it was built at.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Object;

class ObjectList {
public:
    void Add(Object* o, bool active);
    void Remove(Object* o);
    void SetActive(Object* o, bool active);
    // The list's moment in the order of the whole scene changed (a member moved in the hierarchy).
    void Touch() { _version = ++_clock; }

    std::span<Object* const> Active() const { return {_items.data(), _activeCount}; }
    std::span<Object* const> All() const { return _items; }
    bool empty() const { return _items.empty(); }
    uint64_t version() const { return _version; }

    // The registry clock: moves on every change of any list.
    static uint64_t Clock() { return _clock; }

private:
    void Swap(size_t a, size_t b);

    std::vector<Object*> _items;
    size_t _activeCount = 0;
    uint64_t _version = 0;
    static inline uint64_t _clock = 0;
};

}  // namespace engine
