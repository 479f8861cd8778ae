#pragma once
// The game's global state for one test: made in SetUp, dropped in TearDown. Making it puts every
// piece of state that outlives a scene back at a fresh process's: the session (no listeners), a
// first-run save record on an in-memory store (or the test's own store, left empty), an in-memory
// event log, no templates and no sound clips, the engine's physics and render settings, normal
// time, no navigation meshes kept, cached on disk or baked, no input or pointers held, and the stand-in
// outside services with the game's ad, remote configuration, HTTP and social start-ups unconfigured. Dropping
// it does the same cleaning after the test, so no test resets these by hand and none sees what the last one
// left. A fixture gets it by deriving from test::GameTest (GameTest.h), or holds its own when it starts on a
// store of its own.
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ads/AdsCapping.h"
#include "game/ads/AdsManager.h"
#include "game/models/VeskSave.h"
#include "game/services/HTTPClientMain.h"
#include "game/services/RemoteConfigExecute.h"
#include "game/services/VeskExecute.h"
#include "game/session/GameSession.h"
#include "sdk/AdCreatives.h"
#include "sdk/AdSimulator.h"
#include "sdk/AnalyticsService.h"
#include "sdk/AttributionService.h"
#include "sdk/CloudApp.h"
#include "sdk/EventLog.h"
#include "sdk/MediationService.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/SocialService.h"

namespace test {

class GameContext {
public:
    GameContext() {
        Clean();
        VeskSave::Init();
        sdk::EventLog::Current().Open({});
    }
    // `store` in place of the in-memory one, with no save record written: the test starts the game
    // on it (a store that counts writes, one holding an old record).
    explicit GameContext(std::unique_ptr<engine::PreferenceStore> store) {
        Clean();
        engine::PlayerPrefs::SetStore(std::move(store));
        sdk::EventLog::Current().Open({});
    }
    ~GameContext() {
        sdk::EventLog::Current().Close();
        Clean();
    }
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

private:
    static void Clean() {
        GameSession::Current().Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Resources::Clear();
        engine::AudioClip::ClearRegistry();
        engine::NavMesh::SetBuildCacheFolder(std::nullopt);
        engine::NavMesh::SetBakedFolder(std::nullopt);
        engine::NavMesh::ForgetEarlierBuilds();
        engine::Physics::ResetSettings();
        engine::RenderSettings::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::Input::Reset();
        engine::UiEventSystem::Reset();
        sdk::MediationService::Reset();
        sdk::AdSimulator::Reset();
        sdk::AdCreatives::Reset();
        sdk::AttributionService::Reset();
        sdk::RemoteConfigService::SetSource(std::nullopt);
        sdk::RemoteConfigService::Reset();
        sdk::CloudApp::SetStatusForTests(sdk::DependencyStatus::Available);
        sdk::SocialService::Reset();
        sdk::AnalyticsService::SetSink({});
        AdsManager::Configure({});
        AdsCapping::IsCanShowInter = false;
        RemoteConfigExecute::Configure("");
        RemoteConfigExecute::RemoteData.reset();
        HTTPClientMain::Configure({});
        VeskExecute::IsInit = false;
    }
};

}  // namespace test
