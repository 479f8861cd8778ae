#pragma once
// A scenery prop that reacts to the player's shots and blasts (a shooting target, an explosive
// barrel, a gas tank): bullets and grenades mark it as hit, and the prop's own behaviour, a subclass,
// reacts in OnHit.
#include "game/foundation/MonoBase.h"

class ShootableProp : public MonoBase {
public:
    // Seconds from a blast to a gas tank's own explosion.
    float explosionTimer = 0.0f;

    bool IsHit() const { return isHit; }
    void MarkHit();

protected:
    virtual void OnHit() {}

private:
    bool isHit = false;
};
