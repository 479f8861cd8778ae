#pragma once
// Puts the fire controls on the side the player chose (left- or right-handed) and the look area on
// the other. Placed on its first frame and again whenever the aim side changes.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SingletonGame.h"

class PanelAim_UI : public SingletonGame<PanelAim_UI> {
public:
    static constexpr float EdgeOffset = 70.0f;

    engine::Ref<engine::RectTransform> Panel;
    // The look control's area; it takes the half of the screen the fire controls leave free.
    engine::Ref<engine::RectTransform> LookArea;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeAim();
    bool IsLeft() const { return _isLeft; }

private:
    bool _isLeft = false;
    engine::Event<>::Id _subscription = 0;
};
