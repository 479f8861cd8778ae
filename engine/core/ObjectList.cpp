/*
 * Keeps active members in slots [0, _activeCount) and the rest behind them, so a change is at most
 * a few swaps.
 */
#include "engine/core/ObjectList.h"

#include <utility>

#include "engine/core/Object.h"

namespace engine {

void ObjectList::Swap(size_t a, size_t b) {
    if (a == b)
        return;
    std::swap(_items[a], _items[b]);
    _items[a]->_listSlot = static_cast<int>(a);
    _items[b]->_listSlot = static_cast<int>(b);
}

void ObjectList::Add(Object* o, bool active) {
    o->_listSlot = static_cast<int>(_items.size());
    _items.push_back(o);
    if (active) {
        Swap(_activeCount, _items.size() - 1);
        ++_activeCount;
    }
    Touch();
}

void ObjectList::Remove(Object* o) {
    // Leaving the active part first matters: the swap below would otherwise put the last, possibly
    // inactive, member among the active ones.
    SetActive(o, false);
    Swap(static_cast<size_t>(o->_listSlot), _items.size() - 1);
    _items.pop_back();
    o->_listSlot = -1;
    Touch();
}

void ObjectList::SetActive(Object* o, bool active) {
    const size_t slot = static_cast<size_t>(o->_listSlot);
    if ((slot < _activeCount) == active)
        return;
    if (active) {
        // With two active members, activating slot 4 swaps it with slot 2, the first inactive one,
        // and the count becomes 3.
        Swap(slot, _activeCount);
        ++_activeCount;
    } else {
        --_activeCount;
        Swap(slot, _activeCount);
    }
    Touch();
}

}  // namespace engine
