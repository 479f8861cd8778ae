#pragma once
// A trigger that, when the player touches it, shows a named loading panel: the panel fades in over
// `fadeDuration`, fades out again, and the portal switches itself off.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class PortalTeleport : public engine::Behaviour {
public:
    float fadeDuration = 1.0f;

    // The level's set-up: the name written on the panel, the panel, its opacity control and label.
    void Configure(std::string displayName, engine::GameObject* loadingScreen,
                   engine::CanvasGroup* canvasGroup, engine::Text* sceneText);

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine PortalRoutine();
    engine::Routine Fade(float target);

    std::string displayName;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> sceneText;
};
