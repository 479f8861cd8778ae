#include "game/actors/Railway.h"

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
    const float tail = _head - WagonPitch * static_cast<float>(Wagons.size() - 1);
    if (tail - WagonPitch / 2 > Length / 2) {
        PutAway();
        _wait = TrainInterval;
        return;
    }
    for (size_t i = 0; i < Wagons.size(); ++i)
        if (engine::Transform* w = Wagons[i].Get())
            w->SetLocalPosition({0, w->localPosition().y, _head - WagonPitch * static_cast<float>(i)});
}

void Railway::Depart() {
    _running = true;
    ++_trainsStarted;
    _head = -Length / 2 + WagonPitch / 2;
    // A train that sets off already past the horn's place keeps quiet.
    _horned = _head >= HornAt;
    if (SoundLoop* rumble = Rumble.Get())
        rumble->Play();
    for (size_t i = 0; i < Wagons.size(); ++i)
        if (engine::Transform* w = Wagons[i].Get()) {
            w->SetLocalPosition({0, w->localPosition().y, _head - WagonPitch * static_cast<float>(i)});
            w->gameObject()->SetActive(true);
        }
}

void Railway::PutAway() {
    _running = false;
    if (SoundLoop* rumble = Rumble.Get())
        rumble->Stop();
    for (const auto& ref : Wagons)
        if (engine::Transform* w = ref.Get())
            w->gameObject()->SetActive(false);
}
