/*
 * Prepares the save and frame rate, then runs a routine that waits briefly, fills the bar and
 * loads the menu.
 */
#include "game/ui/SplashManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Constants.h"
#include "game/models/VeskSave.h"

void SplashManager::Awake() {
    MonoBase::Awake();
    VeskSave::Init();
    engine::Application::targetFrameRate = 60;
}

void SplashManager::Start() {
    StartRoutine("LoadingBar", LoadingBar());
}

float SplashManager::FillDuration() {
    // Counter 2 with status 1 gives 5.5 s; counter 1 or status 2 gives 2 s.
    const bool openAdMayShow = engine::PlayerPrefs::GetInt(OpenAdsCounterKey) > 1 &&
                               engine::PlayerPrefs::GetInt(OpenAdsStatusKey) < 2;
    return openAdMayShow ? FillSecondsWithOpenAd : FillSeconds;
}

engine::Routine SplashManager::LoadingBar() {
    co_await engine::WaitForSeconds{FillDelay};
    // Read after the delay, so values stored during it still count.
    const float duration = FillDuration();
    auto loadMenu = [] { engine::SceneManager::LoadScene(Constants::MenuScene); };
    engine::Transform* bar = Bar.Get();
    if (!bar) {
        // Without its bar the splash still waits the fill before moving on.
        co_await engine::WaitForSeconds{duration};
        loadMenu();
        co_return;
    }
    // The routine ends here; the tween's callback loads the menu when the fill completes.
    engine::Tweens::ScaleX(bar, 1.0f, duration).SetEase(engine::Ease::Linear).OnComplete(loadMenu);
}
