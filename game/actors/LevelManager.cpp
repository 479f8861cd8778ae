/*
 * Prepares a level in two steps and relays enemy deaths. Awake finds the girl and subscribes to
 * the session's EnemyDied, which it passes on without its details as EnemyDeathCallback; level
 * scripts count those calls. Start then uses the girl found in Awake, so the order of the two
 * matters.
 */
#include "game/actors/LevelManager.h"

#include "engine/core/World.h"
#include "game/actors/GirBase.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/PlayerRotation.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

using GameEnum::GameChildType;

void LevelManager::Awake() {
    SingletonGame::Awake();
    _girl = engine::FindObjectOfType<GirBase>();
    SoundUtils::Music(GameChildType);
    _onEnemyDied = GameSession::Listen(GameSession::Current().EnemyDied,
                                       [self = engine::Ref<LevelManager>(this)](const EnemyDeath&) {
                                           if (self)
                                               self->EnemyDeathCallback.Invoke();
                                       });
}

void LevelManager::Start() {
    if (PlayerRotation* look = engine::FindObjectOfType<PlayerRotation>())
        look->AnglePitch(IsAnglePitch);
    GameSession::Current().LevelStarted.Invoke(GameChildType);
    HellicopterController* helicopter = GameSession::Current().Helicopter.Get();
    if (!helicopter)
        return;
    const GirBase* girl = Girl();
    // Without a girl the id handed over is -1. The third value is false just for the Boss
    // sub-mode.
    helicopter->SetFinish(
        {FinishDir, HelicopterRotation, GameChildType != GameChildType::Boss, girl ? girl->Id : -1});
    // The finish is set even for a level without a path.
    if (engine::SplinePath* path = HelicopterPath.Get())
        helicopter->SetConfigByPath(path, HelicopterSpeed, HelicopterRotation, IsMotionRotation);
}
