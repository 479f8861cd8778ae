/*
 * Sets up a level in two steps. Awake looks up the girl, starts the music for the game type and
 * passes the session's EnemyDied event on through EnemyDeathCallback. Start then applies the pitch
 * setting, shows the mode that matches the game type and gives the helicopter its finish and path.
 */
#include "game/flow/LevelManager.h"

#include "engine/core/World.h"
#include "game/actors/GirBase.h"
#include "game/flow/AceMode.h"
#include "game/flow/BossMode.h"
#include "game/flow/GameManager.h"
#include "game/flow/GiantMode.h"
#include "game/flow/KillAllMode.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/PlayerRotation.h"
#include "game/sound/SoundUtils.h"

using GameEnum::GameChildType;

void LevelManager::Awake() {
    SingletonGame::Awake();
    _girl = engine::FindObjectOfType<GirBase>();
    SoundUtils::Music(GameChildType);
    // The EnemyDeath details are dropped here, so EnemyDeathCallback tells its listeners only that
    // an enemy died.
    _onEnemyDied = GameSession::Listen(GameSession::Current().EnemyDied,
                                       [self = engine::Ref<LevelManager>(this)](const EnemyDeath&) {
                                           if (self)
                                               self->EnemyDeathCallback.Invoke();
                                       });
}

void LevelManager::Start() {
    if (PlayerRotation* look = engine::FindObjectOfType<PlayerRotation>())
        look->AnglePitch(IsAnglePitch);
    switch (GameChildType) {
        case GameChildType::Ace:
            AceMode::Instance()->Show();
            break;
        case GameChildType::Boss:
            BossMode::Instance()->Show();
            break;
        case GameChildType::KillAll:
            KillAllMode::Instance()->Show();
            break;
        case GameChildType::Giant:
            GiantMode::Instance()->Show();
            break;
        // No mode to show, but the helicopter setup below still runs.
        case GameChildType::Hostage:
            break;
    }
    HellicopterController* helicopter = GameManager::Helicopter.Get();
    if (!helicopter)
        return;
    const GirBase* girl = Girl();
    // The third value is false only for Boss; an id of -1 means there is no girl.
    helicopter->SetFinish(
        {FinishDir, HelicopterRotation, GameChildType != GameChildType::Boss, girl ? girl->Id : -1});
    if (engine::SplinePath* path = HelicopterPath.Get())
        helicopter->SetConfigByPath(path, HelicopterSpeed, HelicopterRotation, IsMotionRotation);
}
