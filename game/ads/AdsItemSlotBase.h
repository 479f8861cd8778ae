/*
 * Keeps the slot's scene references outside the AdsItemSlot template, so they do not depend on the
 * item's model or row type.
 */
#pragma once
// The scene fields of every coin-offer slot.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MonoBase.h"

class AdsItemSlotBase : public MonoBase {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> TxtPrice;
    engine::Ref<engine::GameObject> Equipped;
    engine::Ref<engine::GameObject> ButtonBuy;
    // Not owned here; AdsItemSlot leaves the icon unchanged while this is null.
    engine::SpriteAtlas* Atlas = nullptr;
};
