#pragma once
// The controls of the device in use (touch, mouse and keyboard, or a game controller), shown for a
// few seconds at the start of the first Rescue level until it is won.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Text.h"
#include "game/foundation/MonoBase.h"

class ControlsHint_UI : public MonoBase {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtHint;
    float Seconds = 9.0f;

    static std::string_view TextFor(engine::InputDevice device);

    void Start() override;
};
