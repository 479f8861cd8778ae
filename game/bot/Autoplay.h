#pragma once
// Where the application meets the bot: the bot and its run are frame services of the game from
// start-up, it plays on its own through the menus with --autoplay (unless the driver runs the game),
// and answers the driver's "autoplay" command.
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/Driver.h"
#include "engine/core/FrameHooks.h"

namespace Autoplay {

// Levels a headless run plays when --levels does not say.
inline constexpr int DefaultLevels = 3;

// The bot's frame services, in order: the hands at the controls, then the run through the levels.
std::vector<engine::FrameHooks*> Services();
void SetUp(const engine::AppOptions& options);
void FillDriverHooks(engine::DriverHooks& hooks);

}  // namespace Autoplay
