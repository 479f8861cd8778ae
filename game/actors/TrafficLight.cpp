#include "game/actors/TrafficLight.h"

#include "game/actors/Crosswalk.h"

TrafficLight::TrafficLight() {
    // The light owns the event, so the handler cannot outlive it.
    lightChange += [this](bool) {
        if (Crosswalk* c = crosswalk.Get())
            c->CanCross = !c->CanCross;
    };
}
