/*
 * Moves a whole train by one number, _head, the first wagon's place along the line. Update either
 * counts down to Depart or advances _head and has Place set each wagon a fixed pitch further back.
 * PutAway hides the wagons and ends the run.
 */
#include "game/actors/Railway.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/sound/SoundLoop.h"
#include "game/sound/SoundUtils.h"

void Railway::Start() {
    PutAway();
    _wait = FirstTrain;
}

void Railway::Update() {
    if (!_running) {
        _wait -= engine::Time::deltaTime();
        if (_wait <= 0.0f)
            Depart();
        return;
    }
    _head += Speed * engine::Time::deltaTime();
    if (!_horned && _head >= HornAt) {
        _horned = true;
        SoundUtils::TrainHorn();
    }
    // With three wagons 11 m apart the last is 22 m behind the head. The run ends once its centre
    // is more than half a pitch past the end, at a head beyond 107.5 m on a 160 m line.
    const float tail = _head - WagonPitch * static_cast<float>(Wagons.size() - 1);
    if (tail - WagonPitch / 2 > Length / 2) {
        PutAway();
        _wait = TrainInterval;
        return;
    }
    for (size_t i = 0; i < Wagons.size(); ++i)
        if (engine::Transform* w = Wagons[i].Get())
            Place(*w, _head - WagonPitch * static_cast<float>(i));
}

float Railway::LineHeight(float along) const {
    if (Ramp <= 0.0f)
        return 0.0f;
    // Goes from 0 where the ramp begins to 1 at the end. With the default sizes, 65 m from the
    // centre gives 0.5 and a height of -1.75, and 80 m gives -7.
    const float into = std::clamp((std::fabs(along) - (Length / 2 - Ramp)) / Ramp, 0.0f, 1.0f);
    // Level where it leaves the street, steepest at the mouth.
    return -Depth * into * into;
}

void Railway::Place(engine::Transform& wagon, float along) const {
    const bool onLine = std::fabs(along) <= Length / 2;
    if (wagon.gameObject()->activeSelf() != onLine)
        wagon.gameObject()->SetActive(onLine);
    if (!onLine)
        return;
    // The bogies ride the line; the body leans between them.
    const float bogie = WagonPitch * 0.35f;
    const float front = LineHeight(along + bogie), back = LineHeight(along - bogie);
    // A lower front gives a positive pitch, nose down. At 65 m the bogies stand at about -2.76 and
    // -0.97, 7.7 m apart: some 13 degrees.
    const float pitch = std::atan2(back - front, 2 * bogie) * engine::Mathf::Rad2Deg;
    wagon.SetLocalPosition({0, RailHeight + (front + back) / 2, along});
    wagon.SetLocalRotation(engine::Quaternion::Euler(pitch, 0, 0));
}

void Railway::Depart() {
    _running = true;
    ++_trainsStarted;
    // The locomotive sets off from the bottom of the near cutting, out of sight.
    _head = -Length / 2;
    // A train that sets off already past the horn's place keeps quiet.
    _horned = _head >= HornAt;
    if (SoundLoop* rumble = Rumble.Get())
        rumble->Play();
    // Placed at once, before the next Update: the first wagon is exactly on the end and shows,
    // those behind it stay hidden.
    for (size_t i = 0; i < Wagons.size(); ++i)
        if (engine::Transform* w = Wagons[i].Get())
            Place(*w, _head - WagonPitch * static_cast<float>(i));
}

void Railway::PutAway() {
    _running = false;
    if (SoundLoop* rumble = Rumble.Get())
        rumble->Stop();
    for (const auto& ref : Wagons)
        if (engine::Transform* w = ref.Get())
            w->gameObject()->SetActive(false);
}
