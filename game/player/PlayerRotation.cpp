#include "game/player/PlayerRotation.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/player/Character.h"
#include "game/session/GameSession.h"

void PlayerRotation::Start() {
    beginY = trans->localEulerAngles().y;
}

void PlayerRotation::AnglePitch(bool isAnglePitch) {
    if (isAnglePitch) {
        beginX = trans->localEulerAngles().x;
    } else {
        beginX = 0.0f;
        pitch = PitchStart;
        trans->SetLocalEulerAngles({PitchStart, -90.0f, 0.0f});
        // The heading just set is the one the look turns from, whether or not the rig's first frame
        // came before this call: otherwise the first turn would swing the rig back to its old heading.
        beginY = -90.0f;
    }
}

void PlayerRotation::Update() {
    const Character* player = GameSession::Current().Player;
    if (player != nullptr && player->IsDeath()) {
        extraLook = {};
        return;
    }
    const engine::InputDevice device = engine::Input::activeDevice();
    if (device != engine::InputDevice::None && device != engine::InputDevice::Touch) {
        engine::Input::SetTouchControlsEnabled(false);
    }
    const engine::Vector2 stick = engine::Input::lookValue() + extraLook;
    extraLook = {};
    LookRules::Accumulate(yaw, pitch, stick, speedH, speedV, ratio, Limits(), beginX);
    cPos = {pitch, yaw, 0.0f};
    if (stick.x == 0.0f && stick.y == 0.0f)
        return;
    const engine::Quaternion target = LookRules::Target(pitch, yaw, beginX, beginY);
    trans->SetLocalRotation(LookRules::Step(trans->localRotation(), target, engine::Time::deltaTime()));
}
