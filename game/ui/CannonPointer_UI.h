#pragma once
// A pointer at the edge of the screen toward a charging cannon out of view, so the player can turn to
// it and shoot its crew before it fires. Of the cannons that still charge (crew alive, not yet fired)
// and are out of view it points at the one that will fire first; a ring round the arrow fills with
// that cannon's dial, and the arrow blinks in the last seconds. It hides while no charging cannon is
// out of view and once the level has ended.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/foundation/MonoBase.h"

class Cannon;

class CannonPointer_UI : public MonoBase {
public:
    // Moved along the screen's edge; shown only while it points at a cannon.
    engine::Ref<engine::GameObject> Pointer;
    // Turned toward the cannon; points up at rotation 0.
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<engine::Image> ArrowImage;
    engine::Ref<engine::Image> Fill;
    // Pixels from the screen's edge to the pointer's centre.
    float EdgeMargin = 90.0f;
    // Seconds before the shot from which the arrow blinks.
    float HurrySeconds = 3.0f;

    static constexpr engine::Color Amber{1.0f, 0.67f, 0.0f, 1.0f};

    Cannon* Target() const { return _target.Get(); }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine SearchRoutine();
    void Hide();

    std::vector<engine::Ref<Cannon>> _cannons;
    engine::Ref<Cannon> _target;
};
