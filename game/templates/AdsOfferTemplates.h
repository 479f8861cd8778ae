#pragma once
// The win popup's follow-up offers (prize boxes, boss boxes, the gun, scope and grip offers, the
// helicopter claim) and the watch-ad button every rewarded offer uses.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/ads/Ads_Boss.h"
#include "game/ads/Ads_Grip.h"
#include "game/ads/Ads_Gun.h"
#include "game/ads/Ads_HelicopterClaim.h"
#include "game/ads/Ads_Prize.h"
#include "game/ads/Ads_Scope.h"
#include "game/ads/ButtonWatchAds.h"

namespace AdsOfferTemplates {

// Boxes per prize panel and slots per coin offer.
inline constexpr int BoxCount = 3;
inline constexpr int ItemSlotCount = 3;

// A watch-ad button inside its own group `group` (which a paid offer may hide): a green face with
// the caption and an advertisement icon, and a grey loading face shown until an ad is ready.
ButtonWatchAds* WatchAds(engine::Transform* parent, const std::string& group, const std::string& caption,
                         engine::Vector2 at, engine::Vector2 size = {420, 110});

// Hidden panels under `parent`, named as the classes.
Ads_Prize* BuildPrize(engine::Transform* parent, engine::Vector2 at);
Ads_Boss* BuildBoss(engine::Transform* parent, engine::Vector2 at);
Ads_Gun* BuildGun(engine::Transform* parent, engine::Vector2 at);
Ads_Scope* BuildScope(engine::Transform* parent, engine::Vector2 at);
Ads_Grip* BuildGrip(engine::Transform* parent, engine::Vector2 at);
Ads_HelicopterClaim* BuildHelicopterClaim(engine::Transform* parent, engine::Vector2 at);

}  // namespace AdsOfferTemplates
