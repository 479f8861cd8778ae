/*
 * Tracks a crossing's occupancy by pairing trigger entries with exits.
 */
#include "game/actors/Crosswalk.h"

#include "engine/physics/Collider.h"
#include "game/foundation/Tags.h"

void Crosswalk::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::Human))
        return;
    PedestriansAreCrossing = true;
    ++_numberOfPedestians;
}

void Crosswalk::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::Human))
        return;
    --_numberOfPedestians;
    // With two pedestrians on it, the first exit leaves 1 and fires nothing; the second reaches 0
    // and fires.
    if (_numberOfPedestians == 0) {
        PedestriansAreCrossing = false;
        stateChange.Invoke(false);
    }
}
