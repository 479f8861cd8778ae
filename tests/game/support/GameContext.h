#pragma once
// The game's global state for one test: made in SetUp, dropped in TearDown. Making it puts the
// session back at a fresh process's state (no listeners), opens a first-run save record on an
// in-memory store, an in-memory event log, no templates and the engine's physics and render settings
// at their defaults; dropping it does the same cleaning after the test, so no test resets these by
// hand and none sees what the last one left.
#include "engine/physics/Physics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/models/OutFitModels.h"
#include "game/models/VeskSave.h"
#include "game/session/GameSession.h"
#include "sdk/EventLog.h"

namespace test {

class GameContext {
public:
    GameContext() {
        Clean();
        VeskSave::Init();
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
        engine::Physics::ResetSettings();
        engine::RenderSettings::Reset();
        OutFitModels::SetConfigList({});
    }
};

}  // namespace test
