#pragma once
// The full-screen fade of a win: to black over 1 s, the caller's action at full black, then back
// after half a second over 1 s more.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/foundation/SingletonGame.h"

class FadeOut_UI : public SingletonGame<FadeOut_UI> {
public:
    static constexpr float FadeTime = 1.0f;
    static constexpr float HoldTime = 0.5f;

    engine::Ref<engine::Image> Fade;

    void ShowFade(std::function<void()> callback);
};
