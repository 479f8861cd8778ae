#pragma once
// Base of the game's scene behaviours: caches the object's transform and its starting placement
// when the object is created. Subclasses that override Awake call MonoBase::Awake first.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class MonoBase : public engine::Behaviour {
public:
    engine::Transform* trans = nullptr;
    engine::Vector3 BeginPosition;
    engine::Vector3 BeginLocalPosition;
    engine::Vector3 BeginScale;

    void Awake() override;

    void SetActive(bool status);
    void ResetPositionToBegin();
    void ResetLocalPositionToBegin();
    void ResetScale();
};
