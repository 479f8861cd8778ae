#pragma once
// The city silhouette behind the level: tinted for the Matrix look when the scene opens, hidden by
// the boss level.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class ShadowCity_UI : public SingletonGame<ShadowCity_UI> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Color ColorMatrix;
    std::vector<engine::Ref<engine::SpriteRenderer>> CityList;

    // Hides itself when a boss level starts.
    void Awake() override;
    void Start() override;
    void Hide();

private:
    GameSession::Subscription _onLevelStarted;
};
