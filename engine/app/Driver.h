#pragma once
// The automation driver: one JSON command per line in, exactly one JSON answer per line out. Frames
// run only on commands, on the simulated clock. The parts of the protocol that need other modules
// (interface taps, screenshots, the event log, ads, the bot) go through hooks the application fills
// in; an unfilled hook answers a clear error.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

struct DriverHooks {
    std::function<void()> runFrame;  // one frame of 1/60 s
    using Error = std::optional<std::string>;
    std::function<Error(GameObject*)> tap, press, release;
    std::function<std::optional<std::string>(GameObject*)> textOf;
    std::function<Error(const std::string& file)> screenshot;
    std::function<nlohmann::json()> events;
    std::function<void(float x, float y)> stick;
    std::function<Error(const nlohmann::json& command)> ads;
    std::function<void(bool on, float accuracy)> autoplay;
    std::function<void(bool paused)> focus;
};

// Fills the hooks that go through the interface: text labels, and tap/press/release as a finger on
// the object's centre through the normal pointer routing.
void FillInterfaceHooks(DriverHooks& hooks);

class Driver {
public:
    explicit Driver(DriverHooks hooks) : _hooks(std::move(hooks)) {}

    // Answers one command line (never throws).
    nlohmann::json Handle(const std::string& line);
    bool QuitRequested() const { return _quit; }

    // Reads stdin until end of input or quit, writing one answer per line to stdout.
    void RunStdio();

private:
    nlohmann::json Dispatch(const nlohmann::json& cmd);
    nlohmann::json FrameAnswer() const;
    nlohmann::json RunUntil(const std::function<bool()>& done, double timeoutSeconds);

    DriverHooks _hooks;
    bool _quit = false;
};

}  // namespace engine
