/*
 * Clamps opacity and decides interaction by walking from an object up through its parents; a null
 * object is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    _alpha = Mathf::Clamp01(a);
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parentObject()) {
        if (const auto* group = g->GetComponent<CanvasGroup>()) {
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // block.
            if (!group->interactable())
                return false;
            if (group->ignoreParentGroups())
                return true;
        }
    }
    return true;
}

}  // namespace engine
