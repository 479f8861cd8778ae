/*
 * Turns blasts into a fading shake of the camera: the event handler raises the trauma, and
 * LateUpdate lowers it and poses the view from what is left.
 */
#include "game/player/CameraShake.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Vector3;

namespace {

// Smooth noise in [-1, 1]: a sum of two sines of unrelated frequencies.
float Wave(float t, float a, float b) {
    // The weights add up to 1, which keeps the sum within [-1, 1].
    return 0.6f * std::sin(t * a) + 0.4f * std::sin(t * b + 1.7f);
}

}  // namespace

void CameraShake::Awake() {
    SingletonGame::Awake();
    // The handler tests this reference before use, in case a blast arrives once the component is
    // gone.
    const engine::Ref<CameraShake> self(this);
    _onBlasted = GameSession::Listen(GameSession::Current().Blasted, [self](Vector3 at, float strength) {
        if (self)
            self->AddTrauma(at, strength);
    });
}

void CameraShake::AddTrauma(const Vector3& at, float strength) {
    if (strength <= 0.0f || Reach <= 0.0f)
        return;
    // At 9 of 45 metres closeness is 0.8, so strength 1 adds 0.8 trauma.
    const float closeness = 1.0f - Vector3::Distance(transform()->position(), at) / Reach;
    if (closeness <= 0.0f)
        return;
    _trauma = engine::Mathf::Clamp01(_trauma + strength * closeness);
}

void CameraShake::LateUpdate() {
    if (_trauma <= 0.0f)
        return;
    const float dt = engine::Time::unscaledDeltaTime();
    _clock += dt;
    // The frame that reaches 0 still writes a zero rotation below, leaving the view straight
    // before the early return takes over.
    _trauma = std::max(0.0f, _trauma - Decay * dt);
    const float amount = _trauma * _trauma * MaxDegrees;
    transform()->SetLocalRotation(engine::Quaternion::Euler(amount * Wave(_clock, 37.0f, 61.0f),
                                                            amount * Wave(_clock, 43.0f, 29.0f),
                                                            0.5f * amount * Wave(_clock, 31.0f, 53.0f)));
}
