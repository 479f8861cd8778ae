#pragma once
// The automation driver: one JSON command per line in, exactly one JSON answer per line out. Frames
// run only on commands, on the simulated clock. The parts of the protocol that need other modules
// (interface taps, screenshots, the event log, ads, the bot) go through hooks the application fills
// in; an unfilled hook answers a clear error.
//
// Every command is one member function, listed in the table at the top of Driver.cpp under its "op";
// docs/DRIVER.md describes each command, its answer and its errors. A new command adds a function
// here, a row in the table and its section in docs/DRIVER.md.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

struct DriverHooks {
    // One frame of 1/60 s; `draw` false runs it without drawing (the picture keeps the last frame
    // drawn), for a driver that only reads the scene.
    std::function<void(bool draw)> runFrame;
    using Error = std::optional<std::string>;
    std::function<Error(GameObject*)> tap, press, release;
    std::function<std::optional<std::string>(GameObject*)> textOf;
    std::function<Error(const std::string& file)> screenshot;
    std::function<nlohmann::json()> events;
    std::function<void(float x, float y)> stick;
    std::function<Error(const nlohmann::json& command)> ads;
    std::function<void(bool on, float accuracy)> autoplay;
    std::function<void(bool paused)> focus;
    // What the picture shows of the objects with a tag (the whole answer); unset without a renderer.
    std::function<nlohmann::json(const std::string& tag)> onscreen;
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
    using Json = nlohmann::json;
    using Command = Json (Driver::*)(const Json& cmd);
    struct CommandRow {
        const char* op;
        Command run;
    };
    static const CommandRow kCommands[];

    Json Dispatch(const Json& cmd);
    Json FrameAnswer() const;
    Json RunUntil(const std::function<bool()>& done, double timeoutSeconds);

    // Time.
    Json Frames(const Json& cmd);
    Json Wait(const Json& cmd);
    Json WaitScene(const Json& cmd);
    Json WaitFor(const Json& cmd);
    Json WaitPopup(const Json& cmd);
    // Looking.
    Json Scene(const Json& cmd);
    Json Find(const Json& cmd);
    Json FindAll(const Json& cmd);
    Json Text(const Json& cmd);
    Json Get(const Json& cmd);
    Json Prefs(const Json& cmd);
    Json Events(const Json& cmd);
    Json Timescale(const Json& cmd);
    Json Screenshot(const Json& cmd);
    Json OnScreen(const Json& cmd);
    // Acting.
    Json Tap(const Json& cmd);
    Json Press(const Json& cmd);
    Json Release(const Json& cmd);
    Json Call(const Json& cmd);
    Json Stick(const Json& cmd);
    Json SetPref(const Json& cmd);
    Json Ads(const Json& cmd);
    Json Autoplay(const Json& cmd);
    Json Focus(const Json& cmd);
    Json Quit(const Json& cmd);

    Json Finger(const Json& cmd, const std::function<DriverHooks::Error(GameObject*)>& hook);

    DriverHooks _hooks;
    bool _quit = false;
};

}  // namespace engine
