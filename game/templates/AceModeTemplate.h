#pragma once
// The ace mode on the game canvas: its panel under the top bar, holding a row of stage slots, one
// per girl an ace level can hold. A slot is a numbered ring; its "done" marker, a green disc with a
// tick, is hidden until the stage is reached.
//
//   AceMode            AceMode
//   PanelAce           the mode's panel (hidden until an ace level opens it)
//     Caption          "GIRLS"
//     Stage_<n>        slot n (1-based), hidden unless the level has that many girls
//       Done           the stage marker
#include "engine/core/Transform.h"

class AceMode;

namespace AceModeTemplate {

inline constexpr int Slots = 5;

AceMode* Build(engine::Transform& canvas);

}  // namespace AceModeTemplate
