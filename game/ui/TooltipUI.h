#pragma once
// A one-line message that floats up from the bottom of its panel and fades out ("Equipped", "Not
// enough energy."). A new message while one floats starts again from the bottom; the earlier tweens
// run on, and the first of them to finish hides the panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"

class TooltipUI : public SingletonGame<TooltipUI> {
public:
    static constexpr float RiseHeight = 100.0f;
    static constexpr float Duration = 1.0f;
    static constexpr float FadeDelay = 0.05f;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtMessage;

    void Show(const std::string& text);
};
