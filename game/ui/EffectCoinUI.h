#pragma once
// The flying coin icons that celebrate a gain (see FlyIcons). Only a display: the caller changes
// the balance.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/SingletonGame.h"

class EffectCoinUI : public SingletonGame<EffectCoinUI> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Transform> PointFly;
    std::vector<engine::Ref<engine::Transform>> CoinList;

    void Start() override;
    void Show();
};
