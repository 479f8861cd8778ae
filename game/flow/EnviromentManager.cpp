/*
 * Copies one environment set into the global render settings and the set's main light, graded by
 * the time of day. Start picks the set from the active scene and game type, and SetTimeOfDay
 * repeats the last change under a new time. Both go through Change, which remembers what it
 * applied and then tells the listeners.
 */
#include "game/flow/EnviromentManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "game/flow/TimeOfDayLook.h"
#include "game/foundation/Constants.h"
#include "game/session/GameSession.h"

using GameEnum::EnviromentType;
using GameEnum::GameType;

void EnviromentManager::Start() {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == Constants::MenuScene) {
        Change(EnviromentType::Standard);
    } else if (scene == Constants::GameScene) {
        // Any other game type falls through without a Change, so nothing is applied and no
        // listener is called.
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
    const TimeOfDayLook::Grade grade = TimeOfDayLook::Of(type, _time);
    using TimeOfDayLook::Tint;
    std::shared_ptr<engine::Material> sky = set->SkyBox;
    // Noon uses the set's material directly; at other times tinting it in place would add up with
    // every change.
    if (sky && _time != GameEnum::TimeOfDay::Noon) {
        // The set's own sky stays as it is: the graded one is a copy.
        sky = sky->Clone();
        sky->SetColor("_SkyTint", Tint(sky->GetColor("_SkyTint"), grade.Sky));
        sky->SetColor("_HorizonColor", Tint(sky->GetColor("_HorizonColor"), grade.Fog));
        sky->SetColor("_GroundColor", Tint(sky->GetColor("_GroundColor"), grade.Fog));
    }
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::fogDensity = set->FogValue * grade.FogDensity;
    engine::RenderSettings::fogColor = Tint(set->FogColor, grade.Fog);
    engine::RenderSettings::ambientLight = Tint(set->AmbientColor, grade.Ambient);
    if (engine::Light* light = set->Light.Get()) {
        light->SetColor(Tint(set->Color, grade.Sun));
        light->SetIntensity(set->LightValue * grade.SunIntensity);
        // Saved before the first rotation is written, so a grade without a SunEuler can put the
        // light back.
        if (!_sunRotation)
            _sunRotation = light->transform()->rotation();
        light->transform()->SetRotation(grade.SunEuler ? engine::Quaternion::Euler(*grade.SunEuler)
                                                       : *_sunRotation);
    }
    // Stored before the listeners run, so one that asks for Current gets the new type.
    _current = type;
    _applied = true;
    EnviromentCallback.Invoke(type);
}

void EnviromentManager::SetTimeOfDay(GameEnum::TimeOfDay time) {
    if (time == _time)
        return;
    _time = time;
    // Before the first Change only the time is stored, and that first Change then grades by it.
    if (_applied)
        Change(_current);
}
