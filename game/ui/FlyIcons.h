#pragma once
// The flying-icon celebration the coin, energy and phone effects share. Icon i pops out from the
// centre to a random point within 250 units over 0.5 s, starting i x 0.03 s after the call; then it
// plays the collect cue and flies to the target over 0.5 s, where it switches off.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace FlyIcons {

inline constexpr float Stagger = 0.03f;
inline constexpr float PopTime = 0.5f;
inline constexpr float FlyTime = 0.5f;
inline constexpr float Spread = 250.0f;
inline constexpr float ShrunkScale = 0.3f;

void HideAll(const std::vector<engine::Ref<engine::Transform>>& icons);
// `shrink`: the icons also shrink to 0.3 on the way to the target (the coins do).
void Play(const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::Transform>& target,
          const std::vector<engine::Ref<engine::Transform>>& icons, bool shrink);

}  // namespace FlyIcons
