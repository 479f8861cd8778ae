#include "game/ads/ButtonWatchAds.h"

void ButtonWatchAds::OnPointerDown(engine::PointerEventData&) {
    if (Loading && Loading->activeSelf())
        return;
    ClickCallback.Invoke();
}
