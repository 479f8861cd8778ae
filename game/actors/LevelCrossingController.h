#pragma once
// The trigger over a railway where it crosses a street. It counts the wagons (colliders tagged
// "Train") inside it; the first wagon in closes every barrier and lights its lamp red, the last
// wagon out opens them and puts the lamps out, so a train of any length closes and opens them once.
//
//   a "Train" collider enters: trainCrossing true, the count up; at the first, every crossing's third
//                              material glows red and its barrier closes
//   one leaves:                the count down; at the last, trainCrossing false, stateChange(false),
//                              every lamp black and every barrier open
// Counts that go out of step (an exit without an entry) are left as they are. The Bell rings while
// the barriers are down.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class LevelCrossing;
class SoundLoop;

class LevelCrossingController : public engine::Behaviour {
public:
    engine::Event<bool> stateChange;
    bool trainCrossing = false;
    int numberOfWagons = 0;
    std::vector<engine::Ref<LevelCrossing>> levelCrossings;
    engine::Ref<SoundLoop> Bell;

    static constexpr engine::Color Glow{1.0f, 0.05f, 0.02f, 1.0f};

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void SetCrossings(bool open);
};
