#pragma once
// Where the application meets the bot: the bot is installed at start-up, plays on its own through the
// menus with --autoplay (unless the driver runs the game), and answers the driver's "autoplay" command.
#include "engine/app/AppOptions.h"
#include "engine/app/Driver.h"

namespace Autoplay {

// Levels a headless run plays when --levels does not say.
inline constexpr int DefaultLevels = 3;

void SetUp(const engine::AppOptions& options);
void FillDriverHooks(engine::DriverHooks& hooks);

}  // namespace Autoplay
