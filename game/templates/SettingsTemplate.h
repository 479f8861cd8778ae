#pragma once
// The sound, vibration and blood switches as round icon buttons ("ButtonSound", "ButtonVibration",
// "ButtonBlood"), shared by the menu's settings panel and the pause popup.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class SettingBlood_UI;
class SettingSound_UI;
class SettingVibration_UI;

namespace SettingsTemplate {

SettingSound_UI* Sound(engine::Transform& parent, engine::Vector2 at, float size);
SettingVibration_UI* Vibration(engine::Transform& parent, engine::Vector2 at, float size);
SettingBlood_UI* Blood(engine::Transform& parent, engine::Vector2 at, float size);

}  // namespace SettingsTemplate
