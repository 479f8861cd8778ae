#pragma once
// Builders of the four scenes.
#include "engine/core/Scene.h"

namespace SceneBuilders {

void BuildSplashScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace SceneBuilders
