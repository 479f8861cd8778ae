/*
 * Fades an image to opaque, runs the caller's action, then fades back and switches the image off.
 * Each stage starts from the completion of the one before, so the action runs before the fade back
 * is set up.
 */
#include "game/ui/FadeOut_UI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
engine::Tween FadeTo(engine::Image* image, float to, float duration) {
    return engine::Tweens::Fade([image] { return image->color().a; },
                                [image](float a) { image->SetAlpha(a); }, to, duration, image);
}
}  // namespace

void FadeOut_UI::ShowFade(std::function<void()> callback) {
    engine::Image* image = Fade.Get();
    if (!image) {
        // Without the image the win must still go on.
        if (callback)
            callback();
        return;
    }
    image->gameObject()->SetActive(true);
    // Starts from transparent whatever alpha the image was left with.
    image->SetAlpha(0.0f);
    FadeTo(image, 1.0f, FadeTime).OnComplete([image, callback = std::move(callback)] {
        if (callback)
            callback();
        FadeTo(image, 0.0f, FadeTime).SetDelay(HoldTime).OnComplete([image] {
            image->gameObject()->SetActive(false);
        });
    });
}
