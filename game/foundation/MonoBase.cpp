/*
 * Records world position, local position and local scale at Awake for the resets to write back;
 * rotation is not recorded.
 */
#include "game/foundation/MonoBase.h"

#include "engine/core/GameObject.h"

void MonoBase::Awake() {
    trans = transform();
    BeginPosition = trans->position();
    BeginLocalPosition = trans->localPosition();
    BeginScale = trans->localScale();
}

void MonoBase::SetActive(bool status) { gameObject()->SetActive(status); }

// World space, so a parent moved since Awake does not shift the result, unlike the local reset.
void MonoBase::ResetPositionToBegin() { transform()->SetPosition(BeginPosition); }

void MonoBase::ResetLocalPositionToBegin() { transform()->SetLocalPosition(BeginLocalPosition); }

void MonoBase::ResetScale() { transform()->SetLocalScale(BeginScale); }
