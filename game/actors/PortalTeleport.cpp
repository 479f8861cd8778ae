/*
 * Runs a loading panel's fade as a routine started by the player's touch. PortalRoutine shows and
 * labels the panel, then awaits two Fade calls in turn, so the second starts from the opacity the
 * first one reached. Panel, group and label may each be absent; the timing stays the same.
 */
#include "game/actors/PortalTeleport.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/Tags.h"

void PortalTeleport::Configure(std::string name, engine::GameObject* screen, engine::CanvasGroup* group,
                               engine::Text* text) {
    displayName = std::move(name);
    loadingScreen = screen;
    canvasGroup = group;
    sceneText = text;
}

void PortalTeleport::Start() {
    if (canvasGroup)
        canvasGroup->SetAlpha(0.0f);
}

void PortalTeleport::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag(Tags::Player))
        StartRoutine(PortalRoutine());
}

engine::Routine PortalTeleport::PortalRoutine() {
    if (loadingScreen)
        loadingScreen->SetActive(true);
    if (sceneText)
        sceneText->SetText(displayName);
    co_await Fade(1.0f);
    co_await Fade(0.0f);
    gameObject()->SetActive(false);
}

engine::Routine PortalTeleport::Fade(float target) {
    const float start = canvasGroup ? canvasGroup->alpha() : 0.0f;
    float elapsed = 0.0f;
    // The opacity follows elapsed time: a quarter of the way from 0 to 1 it is 0.25. A zero
    // duration skips the loop, and with it the division.
    while (elapsed < fadeDuration) {
        if (canvasGroup)
            canvasGroup->SetAlpha(engine::Mathf::LerpUnclamped(start, target, elapsed / fadeDuration));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends before writing the full value, so the target is set exactly here.
    if (canvasGroup)
        canvasGroup->SetAlpha(target);
}
