#pragma once
// Shakes the player's view when something blows up nearby. A blast adds trauma by its strength and
// closeness; each frame the view turns by trauma squared times a few degrees of smooth noise, and the
// trauma fades in about a second of real time, so a blast in slow motion still settles. It rides on
// the world camera, whose own rotation nothing else sets (the rig turns its parent), and hears the
// blasts through the session's Blasted event.
#include "engine/core/Math.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class CameraShake : public SingletonGame<CameraShake> {
public:
    // The largest turn of the view, degrees, at full trauma.
    float MaxDegrees = 3.0f;
    // Distance at which a blast of strength 1 no longer shakes the view, metres.
    float Reach = 45.0f;
    // Trauma lost per second of real time.
    float Decay = 1.4f;

    void Awake() override;
    // A blast of `strength` (1 a grenade's) at `at`: the closer, the more trauma.
    void AddTrauma(const engine::Vector3& at, float strength);
    float Trauma() const { return _trauma; }
    void LateUpdate() override;

private:
    float _trauma = 0.0f;
    float _clock = 0.0f;
    GameSession::Subscription _onBlasted;
};
