/*
 * Follows the manager's look from Awake to OnDestroy: Panel goes on for Matrix and off for another
 * type.
 */
#include "game/ui/PanelMatrix_UI.h"

void PanelMatrix_UI::Awake() {
    SingletonGame::Awake();
    _manager = EnviromentManager::Existing();
    // With no manager nothing is subscribed, and OnDestroy skips its unsubscribe.
    if (!_manager)
        return;
    _subscription = _manager->EnviromentCallback.Subscribe(
        [self = engine::Ref<PanelMatrix_UI>(this)](GameEnum::EnviromentType type) {
            if (self && self->Panel)
                self->Panel->SetActive(type == GameEnum::EnviromentType::Matrix);
        });
}

void PanelMatrix_UI::OnDestroy() {
    if (_manager)
        _manager->EnviromentCallback.Unsubscribe(_subscription);
}
