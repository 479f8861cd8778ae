#pragma once
// The flying icons that celebrate a gain of one balance (see FlyIcons): hidden on the first frame,
// flown from the panel to PointFly on Show. Only a display: the caller changes the balance. The coin,
// energy and phone effects are this with their own type (for their one instance each) and whether
// the icons shrink on the way (the coins do).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/FlyIcons.h"

template <class T, bool Shrink>
class FlyIconsEffect : public SingletonGame<T> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Transform> PointFly;
    std::vector<engine::Ref<engine::Transform>> CoinList;

    void Start() override { FlyIcons::HideAll(CoinList); }
    void Show() { FlyIcons::Play(Panel, PointFly, CoinList, Shrink); }
};
