#pragma once
// One traffic light of a junction. TrafficLightsControl colours its lamp (the second material of its
// renderer) and tells it the new state through lightChange; the light's own handler, subscribed when
// it is created, flips the permission of its crosswalk at every change, whatever the state, so the
// crosswalk starts as the level set it and alternates from there.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class Crosswalk;

class TrafficLight : public engine::Behaviour {
public:
    bool isGreen = false;
    engine::Event<bool> lightChange;
    engine::Ref<Crosswalk> crosswalk;

    TrafficLight();
};
