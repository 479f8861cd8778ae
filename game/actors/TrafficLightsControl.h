#pragma once
// Switches a junction's two groups of lights. On its first frame it toggles at once, then every
// timeInterval seconds of game time:
//   firstOn true:  the first group turns red, the second green, firstOn false;
//   otherwise:     the first group turns green, the second red, firstOn true
// (so the first toggle makes the first group green). Each light of a group gets its lamp colour (the
// emission of its renderer's second material), isGreen and a lightChange with its new state.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class TrafficLight;

class TrafficLightsControl : public engine::Behaviour {
public:
    std::vector<engine::Ref<TrafficLight>> firstLights;
    std::vector<engine::Ref<TrafficLight>> secondLights;
    float timeInterval = 10.0f;

    static constexpr engine::Color Green{0.1f, 1.0f, 0.25f, 1.0f};
    static constexpr engine::Color Red{1.0f, 0.08f, 0.05f, 1.0f};

    bool FirstOn() const { return _firstOn; }

    void Start() override;
    void Toggle();

private:
    static void SetGroup(const std::vector<engine::Ref<TrafficLight>>& group, bool green);

    bool _firstOn = false;
};
