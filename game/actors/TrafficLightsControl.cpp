/*
 * Runs a junction from one flag: each toggle flips it and gives the two groups opposite states.
 */
#include "game/actors/TrafficLightsControl.h"

#include "engine/render/Renderer.h"
#include "game/actors/TrafficLight.h"

void TrafficLightsControl::Start() {
    Toggle();
    engine::Ref<TrafficLightsControl> self(this);
    // Toggle has already run once, so the repeat waits a full interval first: with 10 seconds the
    // changes fall at 0, 10 and 20.
    InvokeRepeating("Toggle", timeInterval, timeInterval, [self] {
        if (TrafficLightsControl* control = self.Get())
            control->Toggle();
    });
}

void TrafficLightsControl::Toggle() {
    _firstOn = !_firstOn;
    SetGroup(firstLights, _firstOn);
    SetGroup(secondLights, !_firstOn);
}

void TrafficLightsControl::SetGroup(const std::vector<engine::Ref<TrafficLight>>& group, bool green) {
    for (const auto& ref : group) {
        TrafficLight* light = ref.Get();
        if (!light)
            continue;
        // A light without a renderer or a second material still gets its state and event, so its
        // crosswalk keeps step.
        if (auto* renderer = light->GetComponent<engine::Renderer>()) {
            const auto& materials = renderer->materials();
            if (materials.size() > 1 && materials[1])
                materials[1]->SetColor("_EmissionColor", green ? Green : Red);
        }
        light->isGreen = green;
        light->lightChange.Invoke(green);
    }
}
