/*
 * Gives the stick to the first pointer that lands inside the area, until it lifts. Down stores the
 * pointer's id, Move and Up act only for that id, and Follow turns the position into the value.
 * SetValue leaves the id alone, so a holding finger overwrites it on its next move.
 */
#include "engine/input/LookStick.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

LookStick::~LookStick() {
    Input::UnregisterLookStick(this);
}

void LookStick::OnEnable() {
    Input::RegisterLookStick(this);
}

void LookStick::OnDisable() {
    // A leftover finger id would keep IsHeld true and block a new Down after the stick is enabled
    // again.
    Release();
    Input::UnregisterLookStick(this);
}

void LookStick::SetScreenRect(Rect rect) {
    _rect = rect;
    // screenRect prefers the callback, so the fixed rectangle counts only once that is gone.
    _rectSource = nullptr;
}

void LookStick::SetScreenRectSource(std::function<Rect()> source) {
    _rectSource = std::move(source);
}

Rect LookStick::screenRect() const {
    return _rectSource ? _rectSource() : _rect;
}

void LookStick::SetValue(float x, float y) {
    _value = {Mathf::Clamp(x, -1.0f, 1.0f), Mathf::Clamp(y, -1.0f, 1.0f)};
}

void LookStick::HandlePointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            if (!IsHeld() && screenRect().Contains(event.position)) {
                _pointerId = event.pointerId;
                Follow(event.position);
            }
            break;
        case PointerEvent::Phase::Move:
            if (event.pointerId == _pointerId)
                Follow(event.position);
            break;
        case PointerEvent::Phase::Up:
            if (event.pointerId == _pointerId)
                Release();
            break;
    }
}

void LookStick::Release() {
    _pointerId = -1;
    _value = {};
}

void LookStick::Follow(Vector2 position) {
    const Rect area = screenRect();
    // With MovementRange 0, an area of 300 by 200 gives a range of 100, so a finger 50 right of
    // centre yields (0.5, 0).
    const float range = MovementRange > 0 ? MovementRange : 0.5f * std::min(area.width, area.height);
    if (range <= 0) {
        _value = {};
        return;
    }
    Vector2 offset = (position - area.Center()) / range;
    if (offset.SqrMagnitude() > 1.0f)
        offset = offset.Normalized();
    _value = offset;
}

}  // namespace engine
