#pragma once
// Press feedback of an interface button: a click plays the click cue and shrinks the button to
// `Scale` for 0.1 s of game time (so it stays pressed while the game is frozen). It does nothing
// else; the click's effect comes from the other components of the object.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/IPointerClickHandler.h"

class ButtonNoEventUI : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr float ReleaseTime = 0.1f;

    engine::Vector3 Scale{0.9f, 0.9f, 0.9f};
    bool NoSound = false;

    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    const engine::Vector3& RestScale() const { return _currentScale; }

private:
    engine::Routine ReleaseRoutine();

    engine::Vector3 _currentScale{1, 1, 1};
};
