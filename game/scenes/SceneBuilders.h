#pragma once
// Builders of the four scenes: the first scene (splash controller, loading bar, the long-lived
// service objects), "MenuScene", "LoadingScene" and "GameScene".
#include <string>

#include "engine/core/Scene.h"

namespace SceneBuilders {

// Build settings the scenes read (the attribution developer key).
struct Settings {
    std::string AttributionKey;
};
void SetSettings(Settings settings);

void BuildSplashScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace SceneBuilders
