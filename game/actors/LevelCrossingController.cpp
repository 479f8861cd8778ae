/*
 * Counts train colliders inside the trigger and switches the bell, lamps and barriers together
 * when the first enters and the last leaves.
 */
#include "game/actors/LevelCrossingController.h"

#include "engine/physics/Collider.h"
#include "game/actors/LevelCrossing.h"
#include "game/foundation/Tags.h"
#include "game/sound/SoundLoop.h"

void LevelCrossingController::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::Train))
        return;
    trainCrossing = true;
    // For three wagons the count goes 1, 2, 3 and only the first closes the crossing, so the bell
    // and arms are not restarted by each wagon.
    if (++numberOfWagons == 1)
        SetCrossings(false);
}

void LevelCrossingController::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::Train))
        return;
    if (--numberOfWagons == 0) {
        // Cleared before the event, so a listener that reads it already finds the crossing free.
        trainCrossing = false;
        stateChange.Invoke(false);
        SetCrossings(true);
    }
}

void LevelCrossingController::SetCrossings(bool open) {
    if (SoundLoop* bell = Bell.Get()) {
        if (open)
            bell->Stop();
        else
            bell->Play();
    }
    for (const auto& ref : levelCrossings) {
        LevelCrossing* crossing = ref.Get();
        if (!crossing)
            continue;
        if (engine::MeshRenderer* renderer = crossing->Renderer.Get()) {
            const auto& materials = renderer->materials();
            // A renderer with fewer than three materials has no lamp to light; its barrier still
            // moves.
            if (materials.size() > 2 && materials[2])
                materials[2]->SetColor("_EmissionColor", open ? engine::Color::black() : Glow);
        }
        crossing->Barrier(open);
    }
}
