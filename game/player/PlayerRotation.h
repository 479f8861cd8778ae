#pragma once
// The look control: turns the player's rig from the look stick (the on-screen stick, or a game
// controller's right stick) within yaw and pitch limits, easing toward the accumulated heading.
// While the stick rests the rig keeps its rotation; a dead player's rig no longer turns.
#include "engine/core/Math.h"
#include "game/foundation/MonoBase.h"
#include "game/player/LookRules.h"

class PlayerRotation : public MonoBase {
public:
    // Set on the rig.
    float speedH = 2.0f;
    float speedV = 2.0f;
    float YawMax = 95.0f;
    float YawMin = -100.0f;
    float PitchMax = 82.0f;
    float PitchMin = -8.0f;
    float ratio = 8.0f;
    // The pitch of the default view where the level gives the rig none of its own: down into the
    // street beside the helicopter, where the zombies run and the girl stands.
    float PitchStart = 0.0f;

    // Called by the level on its first frame with the level's IsAnglePitch: true keeps the rig's
    // present pitch as the level's offset; false faces the rig along Euler (PitchStart, -90, 0).
    void AnglePitch(bool isAnglePitch);
    // Extra look input for this frame only, in stick units (desktop mouse look).
    void AddLook(engine::Vector2 value) { extraLook += value; }

    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }

    void Start() override;
    void Update() override;

private:
    LookRules::Limits Limits() const { return {YawMin, YawMax, PitchMin, PitchMax}; }

    float yaw = 0.0f;
    float pitch = 0.0f;
    engine::Vector3 cPos;
    float beginY = 0.0f;
    float beginX = 0.0f;
    engine::Vector2 extraLook;
};
