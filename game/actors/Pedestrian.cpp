#include "game/actors/Pedestrian.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/Crosswalk.h"

void Pedestrian::Start() {
    Pose(false);
}

void Pedestrian::Pose(bool walking) {
    engine::MeshAnimator* body = Body.Get();
    if (!body)
        return;
    body->Play(walking ? "Walk" : "Stand");
    body->SetSpeed(walking ? Speed / StrideSpeed : 1.0f);
}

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
        Pose(true);
    }
    const engine::Vector3 next = engine::Vector3::MoveTowards(t->position(), To, Speed * dt);
    t->SetPosition(next);
    if ((next - To).SqrMagnitude() < 1e-6f) {
        _walking = false;
        _wait = Pause;
        Pose(false);
        std::swap(From, To);
    }
}
