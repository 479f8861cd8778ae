#pragma once
// A passer-by who goes back and forth over one crosswalk: waits at the kerb until the crosswalk lets
// people cross, walks to the other kerb at Speed (once on the road it walks on whatever the light
// does), waits a moment and turns back. Its body is a "Human" collider, which the crosswalk counts.
// Its Body plays "Walk" while it walks, its stride in step with its speed, and "Stand" while it waits.
#include "engine/anim/MeshAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Crosswalk;

class Pedestrian : public engine::Behaviour {
public:
    engine::Ref<Crosswalk> Walk;
    engine::Ref<engine::MeshAnimator> Body;
    // The two kerbs, in world space; it starts at From.
    engine::Vector3 From;
    engine::Vector3 To;
    float Speed = 1.4f;
    // Seconds it lingers at a kerb before it looks at the light again.
    float Pause = 1.0f;

    bool IsWalking() const { return _walking; }

    // The speed at which the stride of "Walk" is played as baked.
    static constexpr float StrideSpeed = 1.3f;

    void Start() override;
    void Update() override;

private:
    void Pose(bool walking);

    bool _walking = false;
    float _wait = 0.0f;
};
