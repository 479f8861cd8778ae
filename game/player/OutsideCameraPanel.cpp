#include "game/player/OutsideCameraPanel.h"

#include "game/flow/GameManager.h"
#include "game/player/Character.h"

void OutsideCameraPanel::OnEnable() {
    _hidden.clear();
    for (const auto& target : HideWhileShown) {
        engine::GameObject* g = target.Get();
        if (g == nullptr || !g->activeSelf())
            continue;
        g->SetActive(false);
        _hidden.push_back(target);
    }
    // A finger on the fire area when its object went away never lifts for it.
    if (Character* player = GameManager::Player)
        player->SetFire(false);
}

void OutsideCameraPanel::OnDisable() {
    for (const auto& target : _hidden)
        if (engine::GameObject* g = target.Get())
            g->SetActive(true);
    _hidden.clear();
}
