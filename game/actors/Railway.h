#pragma once
// Runs the trains of one railway line: the line lies along the object's local z, from -Length/2 to
// +Length/2. After FirstTrain seconds of game time a train of its Wagons sets off from the near end
// at Speed; once the last wagon is past the far end the train is put away, and TrainInterval seconds
// later the next one starts. The wagons are "Train" colliders on kinematic bodies, which the
// crossing's trigger counts. The line's centre is its level crossing: a train rumbles while it runs
// and sounds its horn once as its front passes HornAt on its way there.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class SoundLoop;

class Railway : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> Wagons;
    float Length = 160.0f;
    float Speed = 14.0f;
    float FirstTrain = 4.0f;
    float TrainInterval = 20.0f;
    // Distance along the line from one wagon's centre to the next.
    float WagonPitch = 11.0f;
    engine::Ref<SoundLoop> Rumble;
    // Where along the line (the crossing at 0) the driver sounds the horn.
    float HornAt = -45.0f;

    bool IsRunning() const { return _running; }
    int TrainsStarted() const { return _trainsStarted; }

    void Start() override;
    void Update() override;

private:
    void Depart();
    void PutAway();

    bool _running = false;
    float _wait = 0.0f;
    float _head = 0.0f;  // the first wagon's centre along the line
    int _trainsStarted = 0;
    bool _horned = false;
};
