#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::Log {

void Init(spdlog::level::level_enum level) {
    static bool done = false;
    if (!done) {
        auto logger = spdlog::stderr_color_mt("rotorfall");
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        spdlog::set_default_logger(logger);
        done = true;
    }
    spdlog::set_level(level);
}

}  // namespace engine::Log
