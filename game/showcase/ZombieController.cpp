/*
 * Each frame either turns the zombie by a step scaled to the frame time or sets its fixed resting
 * rotation again, so stopping it snaps it back at once.
 */
#include "game/showcase/ZombieController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ZombieController::Update() {
    engine::Transform* t = transform();
    if (isRotating)
        t->RotateAround(t->position(), engine::Vector3::up(), rotateSpeed * engine::Time::deltaTime());
    else
        t->SetRotation(engine::Quaternion::Euler(0, 180, 0));
}
