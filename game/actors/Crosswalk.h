#pragma once
// A zebra crossing's trigger. It counts the pedestrians (colliders tagged "Human") on it; CanCross
// is the permission its traffic light flips at every change, which the pedestrians wait for.
//
//   a "Human" collider enters: PedestriansAreCrossing true, the count up by one
//   one leaves: the count down by one; at the last, PedestriansAreCrossing false and stateChange(false)
// Counts that go out of step (an exit without an entry) are left as they are.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Crosswalk : public engine::Behaviour {
public:
    engine::Event<bool> stateChange;
    bool PedestriansAreCrossing = false;
    bool CanCross = true;

    int NumberOfPedestians() const { return _numberOfPedestians; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    int _numberOfPedestians = 0;
};
