#pragma once
// Fades and switches off a whole subtree of the interface: `alpha` multiplies the opacity of every
// graphic below (nested groups multiply), `blocksRaycasts` false lets pointers through the subtree,
// `interactable` false stops buttons below from reacting.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    // Stops the multiplication at this group.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    // Whether buttons on `object` may react (every group above it interactable).
    static bool AllowsInteraction(const class GameObject* object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
