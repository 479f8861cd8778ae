/*
 * Sets the run-wide flag first, then activates the app, either at once or from the Init callback
 * if the service isn't up yet.
 */
#include "game/services/VeskExecute.h"

#include "engine/core/SceneManager.h"
#include "sdk/SocialService.h"

void VeskExecute::Awake() {
    SingletonGame<VeskExecute>::Awake();
    if (IsInit)
        return;
    IsInit = true;
    engine::DontDestroyOnLoad(gameObject());
    if (sdk::SocialService::IsInitialized())
        sdk::SocialService::ActivateApp();
    else
        sdk::SocialService::Init([] { sdk::SocialService::ActivateApp(); });
}
