#pragma once
// The pooled floating label "FloatText": a world-space canvas holding one bold centred text, with the
// colours of the three label kinds.
#include "engine/core/Prefab.h"

namespace FloatTextTemplate {

// How many labels the effect pool keeps ready; a kill and a call for help each take one for 0.5 to
// 1.5 s, so a busy second needs about this many.
inline constexpr int Preload = 12;

engine::PrefabRef Make();

}  // namespace FloatTextTemplate
