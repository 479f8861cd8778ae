#pragma once
// The order in which a walk of the scenes meets objects: the active scene's roots, then the persistent
// scene's, each followed by its subtree with children in sibling order; the components of one object
// in their order on it. The registry sorts its answers by it, so they come out as a walk would give
// them. Sibling indices are remembered until a list of siblings shifts.
#include <cstddef>
#include <cstdint>

namespace engine {

class Component;
class GameObject;

class SceneOrder {
public:
    static bool Before(const GameObject& a, const GameObject& b);
    static bool Before(const Component& a, const Component& b);
    // Siblings changed places, or one left its list: remembered sibling indices are stale.
    static void Shifted() { ++_shifts; }

private:
    static size_t SiblingIndex(const GameObject& g);
    static inline uint64_t _shifts = 1;
};

}  // namespace engine
