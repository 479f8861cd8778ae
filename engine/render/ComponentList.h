#pragma once
// The live components of one kind, kept by their constructors and destructors so that the renderer
// walks flat lists instead of the scene tree. Order is not meaningful (removal swaps with the last).
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class ComponentList {
public:
    static void Add(T* c) { _items.push_back(c); }
    static void Remove(T* c) {
        auto it = std::find(_items.begin(), _items.end(), c);
        if (it == _items.end())
            return;
        *it = _items.back();
        _items.pop_back();
    }
    static const std::vector<T*>& Items() { return _items; }

private:
    static inline std::vector<T*> _items;
};

}  // namespace engine
