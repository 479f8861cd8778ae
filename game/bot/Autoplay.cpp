#include "game/bot/Autoplay.h"

#include "game/bot/AutoplayBot.h"
#include "game/bot/AutoplayRun.h"

namespace Autoplay {

void SetUp(const engine::AppOptions& options) {
    if (!options.autoplay || options.driver)
        return;
    // A headless run ends after its levels; in a window the bot plays until the player closes it.
    int levels = options.levels;
    if (levels <= 0 && options.headless)
        levels = DefaultLevels;
    AutoplayRun::Start(levels);
}

std::vector<engine::FrameHooks*> Services() { return {&AutoplayBot::Instance(), &AutoplayRun::Instance()}; }

void FillDriverHooks(engine::DriverHooks& hooks) {
    hooks.autoplay = [](bool on, float accuracy) { AutoplayBot::Instance().SetActive(on, accuracy); };
}

}  // namespace Autoplay
