// Any line given to the automation driver is answered with exactly one JSON object carrying "ok",
// never a crash or a hang. Frames here only move the clock, so the waits and frame counts the
// commands ask for end at once.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Driver.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Driver driver([] {
        engine::DriverHooks hooks;
        hooks.runFrame = [](bool) { engine::Time::BeginFrame(3600.0f); };
        return hooks;
    }());
    const nlohmann::json answer = driver.Handle(std::string(reinterpret_cast<const char*>(data), size));
    if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean())
        __builtin_trap();
    // The answer goes out as one line: it must serialise whatever the input held.
    if (answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).find('\n') != std::string::npos)
        __builtin_trap();
    return 0;
}
