#pragma once
// The sight picture while aiming: once the aim has blended most of the way in, the reticle of the
// scope on the gun fades in over the magnified view with its darkened edge, and the gun itself is
// put away from the view (the arms camera stops drawing) so it does not cover the target. The
// crosshair of the unaimed view is the aim button's to hide.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/MonoBase.h"
#include "game/player/ScopeReticle.h"

class ScopeView : public MonoBase {
public:
    // Set by the template: the fading group over all of it, the soft edge of open sights, the tube
    // of magnifying scopes, and one picture per reticle kind.
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::GameObject> Vignette;
    engine::Ref<engine::GameObject> Tube;
    std::array<engine::Ref<engine::GameObject>, ScopeReticleCount> Reticles;

    // Aim blend above which the sight picture begins to show, and where it is whole.
    static constexpr float ShowFrom = 0.6f;
    static constexpr float ShowFull = 0.95f;

    bool IsShown() const { return _shown; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetArmsDrawn(bool drawn);

    bool _shown = false;
    engine::Ref<engine::Camera> _hiddenArms;
};
