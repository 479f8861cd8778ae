#pragma once
// The menu's backdrop: the player's equipped helicopter hovering over a few city blocks, turning
// slowly with its rotor spinning and beating. Scenery only: nothing in it falls or plays.
//
//   MenuHelicopter           MenuShowcase (hover, turn), HelicoperDecor (paint, rotor sound)
//     Airframe               the helicopter template's model alone (its Rotor spins by itself)
//   City                     the level builder's city, so the menu shows the game's buildings
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class MenuShowcase : public engine::Behaviour {
public:
    // Builds the backdrop in the active scene.
    static MenuShowcase* Build();

    float TurnSpeed = 10.0f;  // degrees per second about the vertical
    float BobHeight = 0.35f;  // metres above and below the hover point
    float BobPeriod = 3.2f;   // seconds
    float SwayAngle = 3.0f;   // degrees of roll and pitch the hover rocks by

    void Start() override;
    void Update() override;

private:
    engine::Vector3 _home;
    float _yaw = 0;
    float _elapsed = 0;
};
