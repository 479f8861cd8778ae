#pragma once
// Runs the trains of one railway line: the line lies along the object's local z, from -Length/2 to
// +Length/2. After FirstTrain seconds of game time a train of its Wagons sets off from the near end
// at Speed; once the last wagon is past the far end the train is put away, and TrainInterval seconds
// later the next one starts.
//
// The line goes underground at both ends: over the last Ramp metres it falls smoothly to Depth below
// the street, into a cutting, so a train rises out of the ground and sinks back into it instead of
// appearing or vanishing in view. A wagon is shown only while its centre is on the line, and it is
// out of sight below the street when it crosses an end. Wagons tilt with the slope. The wagons are "Train"
// colliders on kinematic bodies, which the crossing's trigger counts. The line's centre is its level
// crossing: a train rumbles while it runs and sounds its horn once as its front passes HornAt on its way
// there.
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
    float Ramp = 30.0f;
    float Depth = 7.0f;
    // Height of a wagon's floor above the line where the line is level.
    float RailHeight = 0.12f;
    engine::Ref<SoundLoop> Rumble;
    // Where along the line (the crossing at 0) the driver sounds the horn.
    float HornAt = -45.0f;

    bool IsRunning() const { return _running; }
    int TrainsStarted() const { return _trainsStarted; }
    // Height of the line (0 on the level, down to -Depth at an end) at `along` metres from its centre.
    float LineHeight(float along) const;

    void Start() override;
    void Update() override;

private:
    void Depart();
    void PutAway();
    void Place(engine::Transform& wagon, float along) const;

    bool _running = false;
    float _wait = 0.0f;
    float _head = 0.0f;  // the first wagon's centre along the line
    int _trainsStarted = 0;
    bool _horned = false;
};
