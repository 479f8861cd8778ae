#pragma once
// The fire area. In Rescue and Matrix play the gun fires while a finger rests on it. In Giant play
// (sniper rifles) the player aims first with the aim button and the shot leaves when the finger is
// lifted: the lift holds the trigger for 0.1 s, in which the character fires once when ready.
//
//   event          Rescue, Matrix             Giant
//   pointer down   SetFire(true), hide hint   trigger held: nothing; else stop FireRoutine, SetFire(false)
//   pointer up     SetFire(false)             aiming: SetFire(true), FireRoutine, hide hint; else nothing
#include "engine/core/Routine.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/foundation/SingletonGame.h"

class PlayerTouchToFire : public SingletonGame<PlayerTouchToFire>,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The same rules without a pointer (desktop mouse and controller trigger).
    void Press();
    void Release();

private:
    engine::Routine FireRoutine();
};
