/*
 * Compares two objects or components by their place in a walk of the scenes. Objects are lifted to
 * the same depth, then climbed together until they are siblings, whose cached indices decide.
 * Components on different objects are ordered by those objects.
 */
#include "engine/core/SceneOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
size_t Depth(const GameObject* g) {
    size_t depth = 0;
    for (const GameObject* p = g->parentObject(); p; p = p->parentObject()) ++depth;
    return depth;
}
}  // namespace

size_t SceneOrder::SiblingIndex(const GameObject& g) {
    if (g._siblingStamp != _shifts) {
        // One pass gives every sibling its index: the next comparisons in this list are free.
        const auto& list = g._parent ? g._parent->_children : g._scene->roots();
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->_siblingIndex = i;
            list[i]->_siblingStamp = _shifts;
        }
    }
    return g._siblingIndex;
}

bool SceneOrder::Before(const GameObject& a, const GameObject& b) {
    if (&a == &b)
        return false;
    const size_t depthA = Depth(&a), depthB = Depth(&b);
    const GameObject* x = &a;
    const GameObject* y = &b;
    // With depths 3 and 1, x climbs two parents and y stays; at most one of these loops runs.
    for (size_t d = depthA; d > depthB; --d) x = x->_parent;
    for (size_t d = depthB; d > depthA; --d) y = y->_parent;
    if (x == y)
        return depthA < depthB;  // one holds the other: the holder comes first
    // Roots all have a null parent, so this ends even for objects in different scenes.
    while (x->_parent != y->_parent) {
        x = x->_parent;
        y = y->_parent;
    }
    if (!x->_parent && x->_scene != y->_scene)
        return x->_scene == &SceneManager::GetActiveScene();
    return SiblingIndex(*x) < SiblingIndex(*y);
}

bool SceneOrder::Before(const Component& a, const Component& b) {
    const GameObject& g = *a.gameObject();
    if (&g != b.gameObject())
        return Before(g, *b.gameObject());
    // Whichever component is met first comes first; testing b before a makes a component never
    // precede itself.
    for (const auto& c : g.components()) {
        if (c.get() == &b)
            return false;
        if (c.get() == &a)
            return true;
    }
    return false;
}

}  // namespace engine
