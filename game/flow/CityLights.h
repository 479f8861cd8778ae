#pragma once
// The city's own lights: the street lamps at its crossings and the lit windows of its buildings. They
// come on with the level's time of day (at dusk and at night) and take the colour of the look in
// force: warm sodium under the standard look, green under the Matrix one. When the level is created
// it hands its time of day to the environment manager, which grades the look by it.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/MonoBase.h"
#include "game/session/GameSession.h"

class CityLights : public MonoBase {
public:
    GameEnum::TimeOfDay Time = GameEnum::TimeOfDay::Noon;
    // The lamps' point lights, the material of their heads and the lit windows (an object per city
    // holding every pane the time lights; a boss level's road has one per segment).
    std::vector<engine::Ref<engine::Light>> Lamps;
    std::shared_ptr<engine::Material> LampLook;
    std::vector<engine::Ref<engine::GameObject>> Windows;
    std::shared_ptr<engine::Material> WindowLook;

    void Awake() override;
    void Start() override;

    // Switches the lights for the look `type` under this level's time.
    void Apply(GameEnum::EnviromentType type);
    bool LightsOn() const { return _on; }

private:
    GameSession::Subscription _onLook;
    bool _on = false;
};
