/*
 * Checks the button's own flag, then its canvas groups, at each click before invoking onClick.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace engine
