#include "game/player/OutsideCameraPanel.h"

#include "game/player/Character.h"
#include "game/player/PlayerLayers.h"
#include "game/session/GameSession.h"

void OutsideCameraPanel::OnEnable() {
    _hidden.clear();
    for (const auto& target : HideWhileShown) {
        engine::GameObject* g = target.Get();
        if (g == nullptr || !g->activeSelf())
            continue;
        g->SetActive(false);
        _hidden.push_back(target);
    }
    Character* player = GameSession::Current().Player;
    if (player == nullptr)
        return;
    // A finger on the fire area when its object went away never lifts for it.
    player->SetFire(false);
    // Outside, the player's own helicopter is part of the picture.
    engine::Camera* world = player->GetCameraWorld();
    if (world != nullptr) {
        _worldCamera = world;
        _worldMask = world->cullingMask();
        world->SetCullingMask(~(1 << PlayerLayers::FirstPerson));
    }
    // The arms camera draws over every other camera, the outside ones too.
    engine::Camera* arms = player->GetCameraDepth();
    if (arms != nullptr && arms->cullingMask() != 0) {
        _armsCamera = arms;
        _armsMask = arms->cullingMask();
        arms->SetCullingMask(0);
    }
}

void OutsideCameraPanel::OnDisable() {
    for (const auto& target : _hidden)
        if (engine::GameObject* g = target.Get())
            g->SetActive(true);
    _hidden.clear();
    if (engine::Camera* arms = _armsCamera.Get())
        arms->SetCullingMask(_armsMask);
    _armsCamera = nullptr;
    if (engine::Camera* world = _worldCamera.Get())
        world->SetCullingMask(_worldMask);
    _worldCamera = nullptr;
}
