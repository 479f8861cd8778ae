/*
 * Switches a level's lamps and lit windows to suit the look in force. Awake passes the level's
 * time to the environment manager and then listens for changes of look; Start applies the current
 * look once, and later changes arrive through the listener. Both paths end in Apply, which sets
 * the lights, the shared materials and the window objects together.
 */
#include "game/flow/CityLights.h"

#include "engine/core/GameObject.h"
#include "game/flow/EnviromentManager.h"
#include "game/flow/TimeOfDayLook.h"

namespace {

using engine::Color;
using GameEnum::EnviromentType;

Color LightColor(EnviromentType type) {
    return type == EnviromentType::Matrix ? Color{0.45f, 1.0f, 0.55f, 1} : Color{1.0f, 0.84f, 0.55f, 1};
}

}  // namespace

void CityLights::Awake() {
    MonoBase::Awake();
    EnviromentManager* looks = EnviromentManager::Existing();
    if (!looks)
        return;
    looks->SetTimeOfDay(Time);
    // The listener holds a Ref and checks it before use, so a call after this object is gone does
    // nothing.
    _onLook = GameSession::Listen(looks->EnviromentCallback,
                                  [self = engine::Ref<CityLights>(this)](EnviromentType type) {
                                      if (self)
                                          self->Apply(type);
                                  });
}

void CityLights::Start() {
    // Needed because the manager may announce no look at all, as in a Giant game; without a
    // manager the standard look is used.
    const EnviromentManager* looks = EnviromentManager::Existing();
    Apply(looks ? looks->Current() : EnviromentType::Standard);
}

void CityLights::Apply(EnviromentType type) {
    _on = TimeOfDayLook::Of(type, Time).StreetLights;
    const Color glow = LightColor(type);
    for (const auto& lamp : Lamps)
        if (engine::Light* light = lamp.Get()) {
            light->SetEnabled(_on);
            light->SetColor(glow);
        }
    // Black emission makes the lamp heads dark along with their lights.
    if (LampLook)
        LampLook->SetColor("_EmissionColor", _on ? glow * 0.9f : Color::black());
    if (WindowLook)
        WindowLook->SetColor(glow);
    for (const auto& windows : Windows)
        if (engine::GameObject* w = windows.Get())
            w->SetActive(_on);
}
