/*
 * Runs the helicopter offer from Show to Close. Show resets the panel and starts the delayed
 * decline button. The player then ends the offer either through a reward, which AdsManager passes
 * to OnReward and which buys the helicopter, or through OnClickNoThanks, which only opens it. Both
 * set _decided first, so whichever comes second does nothing.
 */
#include "game/ads/Ads_HelicopterClaim.h"

#include <string>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRewardID.h"
#include "game/models/HelicopterModels.h"

namespace {
constexpr float NoThanksDelay = 3.0f;
// The owned badge rises this far (canvas units) as it appears.
constexpr float BadgeRise = 30.0f;
constexpr float BadgeTime = 0.3f;
}  // namespace

void Ads_HelicopterClaim::Show(const HelicopterConfig& row, std::function<void()> onClosed) {
    _c = row;
    _onClosed = std::move(onClosed);
    _decided = false;
    if (Helicopter)
        Helicopter->SetSprite(engine::ProceduralIcons::Get("helicopter_" + std::to_string(row.Id)));
    if (ButtonNoThanks)
        ButtonNoThanks->SetActive(false);
    if (Equipped)
        Equipped->gameObject()->SetActive(false);
    if (ButtonWatchAds)
        ButtonWatchAds->gameObject()->SetActive(true);
    StartRoutine("ShowNoThanks", ShowNoThanks());
    // The handler stays on the button between shows, so _listening keeps a second Show from adding
    // another, which would make one press request two advertisements.
    if (ButtonWatchAds && !_listening) {
        _listening = true;
        ButtonWatchAds->ClickCallback += [self = engine::Ref<Ads_HelicopterClaim>(this)] {
            if (!self || self->_decided)
                return;
            AdsManager::Instance()->ShowRewardVideo(AdsRewardID::OpenHelicopter, [self](int id) {
                if (self)
                    self->OnReward(id);
            });
        };
    }
    HelicopterModels::ResetProgressIndex();
}

engine::Routine Ads_HelicopterClaim::ShowNoThanks() {
    co_await engine::WaitForSeconds{NoThanksDelay};
    if (ButtonNoThanks && !_decided)
        ButtonNoThanks->SetActive(true);
}

void Ads_HelicopterClaim::OnReward(int id) {
    if (id != AdsRewardID::OpenHelicopter || _decided)
        return;
    _decided = true;
    HelicopterModels::Buy(_c.Id);
    if (ButtonWatchAds)
        ButtonWatchAds->gameObject()->SetActive(false);
    if (ButtonNoThanks)
        ButtonNoThanks->SetActive(false);
    // Without a badge there is no tween whose end could close the offer, so it closes at once;
    // otherwise Close waits for the 0.3 s rise.
    engine::Transform* badge = Equipped.Get();
    if (!badge) {
        Close();
        return;
    }
    badge->gameObject()->SetActive(true);
    engine::Tweens::LocalMoveY(badge, badge->localPosition().y + BadgeRise, BadgeTime)
        .OnComplete([self = engine::Ref<Ads_HelicopterClaim>(this)] {
            if (self)
                self->Close();
        });
}

void Ads_HelicopterClaim::OnClickNoThanks() {
    if (_decided)
        return;
    _decided = true;
    HelicopterModels::Open(_c.Id);
    Close();
}

void Ads_HelicopterClaim::Close() {
    gameObject()->SetActive(false);
    // Moved to a local first, so the callback may call Show again without replacing the function
    // that is still running.
    if (auto onClosed = std::move(_onClosed))
        onClosed();
}
