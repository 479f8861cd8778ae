#include "game/ui/PanelAim_UI.h"

#include "game/models/GameSave.h"
#include "game/player/OutsideCalls.h"

namespace {
// Share of the screen's width the look area spans, from the edge away from the fire controls.
constexpr float LookShare = 0.55f;
}  // namespace

void PanelAim_UI::Awake() {
    SingletonGame::Awake();
    _subscription = OutsideCalls::ChangeAim.Subscribe([self = engine::Ref<PanelAim_UI>(this)] {
        if (self)
            self->ChangeAim();
    });
}

void PanelAim_UI::Start() {
    ChangeAim();
}

void PanelAim_UI::OnDestroy() {
    OutsideCalls::ChangeAim.Unsubscribe(_subscription);
}

void PanelAim_UI::ChangeAim() {
    _isLeft = GameSave::IsAimLeft();
    // The pivot follows the anchor so the offset is measured from the panel's own edge: the whole
    // panel stays on screen, 70 units in from the side.
    const float side = _isLeft ? 0.0f : 1.0f;
    if (Panel) {
        Panel->SetAnchors({side, 0.5f}, {side, 0.5f});
        Panel->SetPivot({side, 0.5f});
        Panel->SetAnchoredPosition({_isLeft ? EdgeOffset : -EdgeOffset, 0});
    }
    if (LookArea) {
        if (_isLeft)
            LookArea->SetAnchors({1.0f - LookShare, 0}, {1, 1});
        else
            LookArea->SetAnchors({0, 0}, {LookShare, 1});
        LookArea->SetSizeDelta({0, 0});
        LookArea->SetAnchoredPosition({0, 0});
    }
}
