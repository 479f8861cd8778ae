#pragma once
// A clickable element: `onClick` fires on a pointer click while the button and every canvas group
// above it are interactable.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {

class Button final : public Behaviour, public IPointerClickHandler {
public:
    Event<> onClick;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _interactable = true;
};

}  // namespace engine
