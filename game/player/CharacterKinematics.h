#pragma once
// Places the rig's hands on their grips on the gun after the animation has posed the arms: a
// two-bone solve per arm (upper arm, forearm, hand) with an elbow hint, blended in by a weight.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/MonoBase.h"

class CharacterKinematics : public MonoBase {
public:
    struct Arm {
        engine::Ref<engine::Transform> upper;
        engine::Ref<engine::Transform> lower;
        engine::Ref<engine::Transform> hand;
        // Where the hand goes, and a point the elbow bends toward.
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::Transform> hint;
    };

    // Set by the rig's template.
    Arm armLeft;
    Arm armRight;

    // Weights in [0, 1]: 0 leaves the arm as animated, 1 puts the hand on its target.
    void Compute(float weightLeft, float weightRight);

    // One arm's solve; does nothing unless all three bones and the target are set.
    static void Solve(const Arm& arm, float weight);
};
