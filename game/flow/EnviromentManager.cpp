#include "game/flow/EnviromentManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/Constants.h"
#include "game/session/GameSession.h"

using GameEnum::EnviromentType;
using GameEnum::GameType;

void EnviromentManager::Start() {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == Constants::MenuScene) {
        Change(EnviromentType::Standard);
    } else if (scene == Constants::GameScene) {
        if (GameSession::Current().GameType == GameType::Rescue)
            Change(EnviromentType::Standard);
        else if (GameSession::Current().GameType == GameType::Matrix)
            Change(EnviromentType::Matrix);
    }
}

void EnviromentManager::Change(EnviromentType type) {
    auto set = std::find_if(EnviromentList.begin(), EnviromentList.end(),
                            [type](const Enviroment& e) { return e.Id == static_cast<int>(type); });
    if (set == EnviromentList.end())
        return;
    engine::RenderSettings::skybox = set->SkyBox;
    engine::RenderSettings::fogDensity = set->FogValue;
    engine::RenderSettings::fogColor = set->FogColor;
    engine::RenderSettings::ambientLight = set->AmbientColor;
    if (engine::Light* light = set->Light.Get()) {
        light->SetColor(set->Color);
        light->SetIntensity(set->LightValue);
    }
    _current = type;
    EnviromentCallback.Invoke(type);
}
