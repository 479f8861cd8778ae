#pragma once
// The overlay of the outside cameras (CameraRigManager's Panel): while it shows, the first-person
// controls and the crosshair give way, since the view is no longer the player's, and a trigger held
// when the cut came is let go. They come back as they were when the overlay hides.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class OutsideCameraPanel : public engine::Behaviour {
public:
    // Hidden while the overlay shows.
    std::vector<engine::Ref<engine::GameObject>> HideWhileShown;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _hidden;  // what this overlay hid, to show again
};
