#pragma once
// The girl of a level, whose fate decides it. Every kind calls for help with a floating "HELP ME"
// every 5 to 9 seconds of game time, from her first frame on (also after her death).
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

class GirBase : public MonoBase {
public:
    // Which rescued figure rides in the helicopter at the finish.
    int Id = 0;

    bool IsDeath() const { return _isDeath; }
    // A zombie caught her; the base kind cannot be caught.
    virtual void Death() {}

protected:
    // Starts the call for help, the label `height` units above her.
    void StartCallForHelp(float height);

    bool _isDeath = false;

private:
    engine::Routine CallForHelp(float height);
};
