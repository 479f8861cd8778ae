#pragma once
// Fast shots cross several units in one physics step, more than the thickness of a zombie, so the
// step alone would let them pass through. Before each step a shot sweeps the path it is about to
// fly; what the sweep meets is reported to the shot as its collision, with the point and normal of
// the surface it reached.
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace ShotSweep {

// The first solid collider on the body's path over the next physics step, among the layers its own
// layer collides with. `hit` holds what a contact would: the other collider and one contact point.
bool NextStep(const engine::Rigidbody& body, engine::Collision& hit);

}  // namespace ShotSweep
