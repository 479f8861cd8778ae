/*
 * Each LateUpdate reads the player's aim blend, fades the sight picture by it and picks the
 * reticle from the equipped scope. Crossing the ShowFrom threshold also switches the group's
 * object and the arms camera. The camera that was switched off is remembered, so that same one is
 * restored when aiming ends or this component is disabled.
 */
#include "game/player/ScopeView.h"

#include "engine/core/Math.h"
#include "game/player/Character.h"
#include "game/player/Scope.h"
#include "game/player/WeaponAttachmentManagerBehaviour.h"
#include "game/player/WeaponBehaviour.h"
#include "game/session/GameSession.h"

namespace {

ScopeReticle ReticleOf(const Character& player) {
    const WeaponBehaviour* gun = player.EquippedWeapon();
    const WeaponAttachmentManagerBehaviour* attachments = gun ? gun->GetAttachmentManager() : nullptr;
    // No gun, no attachments or a sight of another class all end in the Iron reticle.
    const auto* scope = attachments ? dynamic_cast<const Scope*>(attachments->GetEquippedScope()) : nullptr;
    return scope ? scope->Reticle : ScopeReticle::Iron;
}

}  // namespace

void ScopeView::LateUpdate() {
    const Character* player = GameSession::Current().Player;
    // A dead or absent player counts as not aiming, which also brings the arms back.
    const float alpha = player != nullptr && !player->IsDeath() ? player->AimingAlpha() : 0.0f;
    const bool shown = alpha > ShowFrom;
    // A blend of 0.775 is halfway from 0.6 to 0.95 and gives an alpha of 0.5.
    if (Group)
        Group->SetAlpha(engine::Mathf::Clamp01((alpha - ShowFrom) / (ShowFull - ShowFrom)));
    if (shown) {
        const ScopeReticle reticle = ReticleOf(*player);
        const bool magnifying = reticle == ScopeReticle::Cross || reticle == ScopeReticle::MilDot;
        if (Vignette)
            Vignette->SetActive(!magnifying);
        if (Tube)
            Tube->SetActive(magnifying);
        for (int i = 0; i < ScopeReticleCount; ++i)
            if (engine::GameObject* g = Reticles[static_cast<size_t>(i)].Get())
                g->SetActive(i == static_cast<int>(reticle));
    }
    if (shown != _shown) {
        _shown = shown;
        if (Group)
            Group->gameObject()->SetActive(shown);
        SetArmsDrawn(!shown);
    }
}

void ScopeView::OnDisable() {
    // LateUpdate no longer runs once disabled, so the arms camera must be given back here.
    SetArmsDrawn(true);
    _shown = false;
}

void ScopeView::SetArmsDrawn(bool drawn) {
    if (!drawn) {
        const Character* player = GameSession::Current().Player;
        engine::Camera* arms = player != nullptr ? player->GetCameraDepth() : nullptr;
        // A camera that was already off is not remembered, so it is not switched on later.
        if (arms != nullptr && arms->enabled()) {
            arms->SetEnabled(false);
            _hiddenArms = arms;
        }
        return;
    }
    if (engine::Camera* arms = _hiddenArms.Get())
        arms->SetEnabled(true);
    _hiddenArms = nullptr;
}
