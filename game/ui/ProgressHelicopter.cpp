/*
 * Fills the bar for the level just won and hands control back through at most one of two
 * callbacks. Show copies the next helicopter's row into _c, compares the stored index with the
 * row's NumberLevelUnlock and picks the ending. FillTo runs the tween, whose completion makes the
 * call. PayBonus belongs to the same Show call and does not wait for the bar to fill.
 */
#include "game/ui/ProgressHelicopter.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "game/actors/LevelManager.h"
#include "game/helicopter/HelicopterRules.h"
#include "game/models/HelicopterModels.h"
#include "game/session/GameSession.h"
#include "game/ui/EffectEnergyUI.h"
#include "game/ui/EffectMatrixPhoneUI.h"

using GameEnum::GameChildType;

namespace {
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
}  // namespace

void ProgressHelicopter::FillTo(float to, float duration, std::function<void()> onComplete) {
    engine::Image* bar = Progress.Get();
    // Without a bar image the completion runs at once, so the popup waiting on it still goes on.
    if (!bar) {
        if (onComplete)
            onComplete();
        return;
    }
    bar->SetFillAmount(0.0f);
    engine::Tweens::Value(
        0.0f, to, duration, [bar](float v) { bar->SetFillAmount(v); }, bar)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
        });
}

void ProgressHelicopter::Show(std::function<void()> callback,
                              std::function<void(const HelicopterConfig&)> claim) {
    if (TxtPercent)
        TxtPercent->gameObject()->SetActive(true);
    const HelicopterConfig* next = HelicopterModels::GetNextProgress();
    _c = next ? std::optional<HelicopterConfig>(*next) : std::nullopt;
    const int p = HelicopterModels::GetData().ProgressIndex;

    if (!_c) {
        // Every helicopter is owned or was declined: nothing to progress toward, the popup goes on.
        if (Progress)
            Progress->SetFillAmount(1.0f);
        if (TxtPercent)
            TxtPercent->gameObject()->SetActive(false);
        if (callback)
            callback();
    } else if (p == _c->NumberLevelUnlock) {
        if (TxtPercent)
            TxtPercent->gameObject()->SetActive(false);
        // The row is captured by value because it is used when the fill ends, and another Show
        // could have replaced _c by then.
        FillTo(1.0f, ClaimFillTime,
               [self = engine::Ref<ProgressHelicopter>(this), row = *_c, claim = std::move(claim)] {
                   if (self)
                       self->gameObject()->SetActive(false);
                   if (claim)
                       claim(row);
               });
    } else {
        // With p = 3 and n = 7 the bar stops at 3/7, about 0.43 of its width.
        const int n = _c->NumberLevelUnlock;
        if (TxtPercent)
            TxtPercent->SetText(HelicopterRules::ProgressPercentText(p, n));
        FillTo(HelicopterRules::ProgressFill(p, n), FillTime, std::move(callback));
    }
    // Reached on all three paths. When the callback ran at once above, the bonus is paid after
    // whatever that callback did.
    PayBonus();
}

void ProgressHelicopter::PayBonus() {
    const LevelManager* level = LevelManager::Existing();
    if (!level)
        return;
    // Ace and Giant levels pay one unit each; other kinds pay nothing. The currency changes even
    // when the panel or effect is missing.
    if (level->GameChildType == GameChildType::Ace) {
        SetObjectActive(EnergyPanel, true);
        if (EffectEnergyUI* effect = EffectEnergyUI::Existing())
            effect->Show();
        GameSession::Current().ChangeCurrency(Currency::Energy, 1);
    } else if (level->GameChildType == GameChildType::Giant) {
        SetObjectActive(PhonePanel, true);
        if (EffectMatrixPhoneUI* effect = EffectMatrixPhoneUI::Existing())
            effect->Show();
        GameSession::Current().ChangeCurrency(Currency::MatrixPhone, 1);
    }
}
