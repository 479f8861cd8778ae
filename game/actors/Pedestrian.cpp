#include "game/actors/Pedestrian.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/Crosswalk.h"

void Pedestrian::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    if (!_walking) {
        _wait -= dt;
        const Crosswalk* walk = Walk.Get();
        if (_wait > 0.0f || !walk || !walk->CanCross)
            return;
        _walking = true;
        t->SetRotation(engine::Quaternion::LookRotation(To - From));
    }
    const engine::Vector3 next = engine::Vector3::MoveTowards(t->position(), To, Speed * dt);
    t->SetPosition(next);
    if ((next - To).SqrMagnitude() < 1e-6f) {
        _walking = false;
        _wait = Pause;
        std::swap(From, To);
    }
}
