#pragma once
// The on-screen look stick: a screen area where one finger deflects a virtual stick. The finger's
// offset from the centre of the area, divided by MovementRange, is the value (clamped to the unit
// circle); lifting the finger lets it spring back to zero. The driver and the bot set it directly
// with SetValue, which holds until changed or until a finger takes the stick.
//
// The area is in drawable pixels with the origin at the bottom-left, like pointer events; give it
// as a fixed rectangle or as a callback that reads an interface rectangle each frame. The stick
// sees this frame's pointer events during Input's OnInput, before any behaviour runs, and ignores
// fingers while the touch controls are switched off.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class LookStick : public Behaviour {
public:
    ~LookStick() override;

    // Pixels of finger travel for a full deflection; 0 means half the shorter side of the area.
    float MovementRange = 0;

    void SetScreenRect(Rect rect);
    void SetScreenRectSource(std::function<Rect()> source);
    Rect screenRect() const;

    float Horizontal() const { return _value.x; }
    float Vertical() const { return _value.y; }
    Vector2 Value() const { return _value; }
    // Each component clamped to [-1, 1].
    void SetValue(float x, float y);
    // True while a finger holds the stick.
    bool IsHeld() const { return _pointerId >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Input;
    void HandlePointer(const PointerEvent& event);
    void Release();
    void Follow(Vector2 position);

    Rect _rect;
    std::function<Rect()> _rectSource;
    Vector2 _value;
    int _pointerId = -1;
};

}  // namespace engine
