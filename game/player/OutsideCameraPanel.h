#pragma once
// The overlay of the outside cameras (CameraRigManager's Panel): while it shows, the first-person
// controls, the crosshair and the player's arms and gun give way, since the view is no longer the
// player's, the player's own helicopter shows whole, and a trigger held when the cut came is let go. They
// come back as they were when the overlay hides.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class OutsideCameraPanel : public engine::Behaviour {
public:
    // Hidden while the overlay shows.
    std::vector<engine::Ref<engine::GameObject>> HideWhileShown;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _hidden;  // what this overlay hid, to show again
    // The camera that draws the arms over the view, and what it drew before the overlay silenced it.
    engine::Ref<engine::Camera> _armsCamera;
    int _armsMask = 0;
    // The world camera, which draws the player's own airframe only while an outside camera leads.
    engine::Ref<engine::Camera> _worldCamera;
    int _worldMask = 0;
};
