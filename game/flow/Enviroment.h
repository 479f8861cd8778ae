#pragma once
// One environment set of a scene: the sky, fog, ambient light and main light of one EnviromentType.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

struct Enviroment {
    int Id = 0;  // the EnviromentType value (0 Standard, 1 Matrix)
    std::shared_ptr<engine::Material> SkyBox;
    float FogValue = 0;
    engine::Color FogColor;
    engine::Color AmbientColor;
    engine::Ref<engine::Light> Light;
    float LightValue = 1;
    engine::Color Color;
};
