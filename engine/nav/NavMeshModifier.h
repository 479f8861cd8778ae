#pragma once
// Changes how the colliders of this object and its children enter the navigation mesh build: a
// different area (for example "Not Walkable" for buildings, whose roofs must not become islands of
// walkable ground) or no part at all.
#include "engine/core/Component.h"

namespace engine {

class NavMeshModifier final : public Component {
public:
    NavMeshModifier() = default;
    explicit NavMeshModifier(int area) : _overrideArea(true), _area(area) {}

    bool overrideArea() const { return _overrideArea; }
    int area() const { return _area; }
    void SetArea(int area) {
        _overrideArea = true;
        _area = area;
    }
    bool ignoreFromBuild() const { return _ignoreFromBuild; }
    void SetIgnoreFromBuild(bool ignore) { _ignoreFromBuild = ignore; }

private:
    bool _overrideArea = false;
    int _area = 0;
    bool _ignoreFromBuild = false;
};

}  // namespace engine
