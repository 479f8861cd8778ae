/*
 * Executes automation commands against the running scene. RunStdio feeds input lines to Handle,
 * which parses them and lets Dispatch pick the member function from kCommands. The argument
 * helpers throw CommandError for bad input and Handle turns that into a failed answer, while
 * commands return Fail for conditions they test themselves. Time moves only through the runFrame
 * hook, called by Frames, Wait and RunUntil. Apart from runFrame, which must be set, a hook is
 * tested before it is called.
 */
#include "engine/app/Driver.h"

#include <cmath>
#include <iostream>

#include "engine/app/DriverRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

using nlohmann::json;

namespace {

// Thrown by the argument checks and caught in Handle. It does not derive from std::exception, so
// it needs its own catch clause there.
struct CommandError {
    std::string message;
};

json Fail(std::string message) {
    return json{{"ok", false}, {"error", std::move(message)}};
}

// Returns a reference into cmd, so cmd must outlive the result. An explicit null counts as present
// and is refused by the type checks of the callers.
const json& Arg(const json& cmd, const char* name) {
    auto it = cmd.find(name);
    if (it == cmd.end())
        throw CommandError{std::string("missing argument '") + name + "'"};
    return *it;
}

std::string StringArg(const json& cmd, const char* name) {
    const json& v = Arg(cmd, name);
    if (!v.is_string())
        throw CommandError{std::string("argument '") + name + "' must be a string"};
    return v.get<std::string>();
}

// Both bounds are inclusive.
double NumberArg(const json& cmd, const char* name, double lo, double hi) {
    const json& v = Arg(cmd, name);
    if (!v.is_number())
        throw CommandError{std::string("argument '") + name + "' must be a number"};
    double d = v.get<double>();
    // The finiteness test is needed beside the comparisons, since NaN is neither below lo nor
    // above hi and would pass them.
    if (!std::isfinite(d) || d < lo || d > hi)
        throw CommandError{std::string("argument '") + name + "' out of range"};
    return d;
}

bool BoolArg(const json& cmd, const char* name) {
    const json& v = Arg(cmd, name);
    if (!v.is_boolean())
        throw CommandError{std::string("argument '") + name + "' must be true or false"};
    return v.get<bool>();
}

// The optional "draw" of frames and wait: whether the frames are drawn (true without it).
bool DrawArg(const json& cmd) {
    // Only a missing "draw" falls back to true; a value of another type is an error.
    return cmd.contains("draw") ? BoolArg(cmd, "draw") : true;
}

// The longest a single wait may run, in simulated seconds (10^7 frames).
constexpr double kMaxSeconds = 1e7 / 60.0;

json PositionOf(GameObject* g) {
    Vector3 p = g->transform()->position();
    return json::array({p.x, p.y, p.z});
}

}  // namespace

// Common answer of the commands that run frames, so a client learns where the clock and the scene
// stand without asking again.
json Driver::FrameAnswer() const {
    return json{{"ok", true},
                {"frame", Time::frameCount()},
                {"time", Time::unscaledTimeAsDouble()},
                {"scene", SceneManager::ActiveSceneName()}};
}

// Tests the condition before the first frame, so one that already holds answers without advancing
// time, and a timeout of 0 is a pure check. These frames are always drawn. A timeout still reports
// frame, time and scene, but with ok set to false.
json Driver::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    double end = Time::unscaledTimeAsDouble() + timeoutSeconds;
    while (!done()) {
        // The small slack absorbs rounding in the summed clock. Without it, a sum landing just
        // short of the end would cost one extra frame.
        if (Time::unscaledTimeAsDouble() >= end - 1e-9) {
            json a = FrameAnswer();
            a["ok"] = false;
            a["error"] = "timeout";
            return a;
        }
        _hooks.runFrame(true);
        // A quit request leaves the loop without testing the condition again and gives the plain
        // frame answer.
        if (Application::QuitRequested())
            break;
    }
    return FrameAnswer();
}

json Driver::Handle(const std::string& line) {
    // With exceptions switched off, the parser reports bad text as a discarded value, which is
    // tested before anything else touches cmd.
    json cmd = json::parse(line, nullptr, false);
    if (cmd.is_discarded())
        return Fail("not JSON");
    if (!cmd.is_object())
        return Fail("a command must be a JSON object");
    try {
        return Dispatch(cmd);
    } catch (const CommandError& e) {
        return Fail(e.message);
    } catch (const std::exception& e) {
        // Reached by exceptions other than a refused argument, for example one from the JSON
        // library or out of a hook. They are logged as well as answered, unlike CommandError.
        Log::Error("driver: command failed: {}", Log::Printable(e.what()));
        return Fail(std::string("command failed: ") + e.what());
    }
}

// The protocol, one row per command (docs/DRIVER.md describes each).
const Driver::CommandRow Driver::kCommands[] = {
    // Time.
    {"frames", &Driver::Frames},
    {"wait", &Driver::Wait},
    {"waitScene", &Driver::WaitScene},
    {"waitFor", &Driver::WaitFor},
    {"waitPopup", &Driver::WaitPopup},
    // Looking.
    {"scene", &Driver::Scene},
    {"find", &Driver::Find},
    {"findAll", &Driver::FindAll},
    {"text", &Driver::Text},
    {"get", &Driver::Get},
    {"prefs", &Driver::Prefs},
    {"events", &Driver::Events},
    {"timescale", &Driver::Timescale},
    {"screenshot", &Driver::Screenshot},
    {"onscreen", &Driver::OnScreen},
    // Acting.
    {"tap", &Driver::Tap},
    {"press", &Driver::Press},
    {"release", &Driver::Release},
    {"call", &Driver::Call},
    {"stick", &Driver::Stick},
    {"setPref", &Driver::SetPref},
    {"ads", &Driver::Ads},
    {"autoplay", &Driver::Autoplay},
    {"focus", &Driver::Focus},
    {"quit", &Driver::Quit},
};

// A missing or non-string "op" throws and is answered by Handle. The loop needs the size of
// kCommands, which the header leaves open, so the table must stay defined above this function.
json Driver::Dispatch(const json& cmd) {
    std::string op = StringArg(cmd, "op");
    for (const CommandRow& row : kCommands)
        if (op == row.op)
            return (this->*row.run)(cmd);
    return Fail("unknown op '" + op + "'");
}

// -- time --------------------------------------------------------------------------------------

json Driver::Frames(const json& cmd) {
    const json& n = Arg(cmd, "n");
    // A number written as 2.0 is parsed as floating point and refused here.
    if (!n.is_number_integer())
        throw CommandError{"argument 'n' must be an integer"};
    long long count = n.get<long long>();
    // Integers above the signed 64-bit range turn negative in the conversion, so
    // 18446744073709551615 arrives as -1 and is refused as below 1.
    if (count < 1 || count > 10'000'000)
        throw CommandError{"argument 'n' out of range"};
    const bool draw = DrawArg(cmd);
    // Quit is tested before each frame, so the answer may report fewer frames than were asked for.
    for (long long i = 0; i < count && !Application::QuitRequested(); ++i) _hooks.runFrame(draw);
    return FrameAnswer();
}

// Rounds up to whole frames: at 1/60 s each, 0.02 s takes two frames and 0.05 s takes three, the
// slack guarding against a fourth. Zero seconds runs none.
json Driver::Wait(const json& cmd) {
    double s = NumberArg(cmd, "seconds", 0, kMaxSeconds);
    const bool draw = DrawArg(cmd);
    double end = Time::unscaledTimeAsDouble() + s;
    while (Time::unscaledTimeAsDouble() < end - 1e-9 && !Application::QuitRequested()) _hooks.runFrame(draw);
    return FrameAnswer();
}

// Answers at once if the named scene is already active.
json Driver::WaitScene(const json& cmd) {
    std::string name = StringArg(cmd, "name");
    double timeout = NumberArg(cmd, "timeout", 0, kMaxSeconds);
    return RunUntil([&] { return SceneManager::ActiveSceneName() == name; }, timeout);
}

json Driver::WaitFor(const json& cmd) {
    std::string path = StringArg(cmd, "path");
    bool active = BoolArg(cmd, "active");
    double timeout = NumberArg(cmd, "timeout", 0, kMaxSeconds);
    return RunUntil(
        [&] {
            // The path is looked up again for each test because frames may create or destroy the
            // object. A missing object counts as inactive, so waiting for active == false also
            // ends when nothing has that path.
            GameObject* g = FindObjectByPath(path);
            if (!g)
                return !active;
            return g->activeInHierarchy() == active;
        },
        timeout);
}

json Driver::WaitPopup(const json& cmd) {
    std::string target = StringArg(cmd, "target");
    bool show = BoolArg(cmd, "show");
    double timeout = NumberArg(cmd, "timeout", 0, kMaxSeconds);
    // Looked up once, before any frame runs, so an unknown target fails immediately instead of
    // timing out. The pointer refers to a map entry in DriverRegistry and stays valid when other
    // values are registered.
    const DriverRegistry::Getter* getter = DriverRegistry::FindValue(target, "IsShow");
    if (!getter)
        return Fail("unknown target '" + target + "'");
    return RunUntil(
        [&] {
            auto v = (*getter)();
            // No live object, or a value that is not a boolean, counts as not shown. Waiting for
            // show == false therefore succeeds when the popup's object is gone.
            bool isShow = v && v->is_boolean() && v->get<bool>();
            return isShow == show;
        },
        timeout);
}

// -- looking -----------------------------------------------------------------------------------

json Driver::Scene(const json&) {
    return json{{"ok", true}, {"name", SceneManager::ActiveSceneName()}};
}

// A missing object is a normal result here, ok with exists false, whereas Text and Finger treat an
// unknown path as a failure.
json Driver::Find(const json& cmd) {
    GameObject* g = FindObjectByPath(StringArg(cmd, "path"));
    if (!g)
        return json{{"ok", true}, {"exists", false}};
    return json{{"ok", true},
                {"exists", true},
                {"active", g->activeInHierarchy()},
                {"activeSelf", g->activeSelf()},
                {"position", PositionOf(g)}};
}

// Component and field are resolved before the walk, so a misspelt name fails even when no object
// would have matched.
json Driver::FindAll(const json& cmd) {
    std::string component = StringArg(cmd, "component");
    std::optional<std::string> field;
    if (cmd.contains("field"))
        field = StringArg(cmd, "field");
    const DriverRegistry::ComponentEntry* entry = DriverRegistry::FindComponent(component);
    if (!entry)
        return Fail("unknown component '" + component + "'");
    const DriverRegistry::FieldOf* read = nullptr;
    if (field) {
        auto it = entry->fields.find(*field);
        if (it == entry->fields.end())
            return Fail("unknown field '" + *field + "' of '" + component + "'");
        read = &it->second;
    }
    json objects = json::array();
    // Visits depth first, a parent before its children, and includes inactive objects. It is a
    // std::function because the lambda has to call itself by name.
    std::function<void(const GameObject&)> visit = [&](const GameObject& g) {
        if (entry->carries(g)) {
            json o{{"path", PathOf(g)}, {"active", g.activeInHierarchy()}};
            // The reader may run only after carries has accepted the object, since readers made by
            // RegisterComponentField dereference the component.
            if (read)
                o["value"] = (*read)(g);
            objects.push_back(std::move(o));
        }
        for (const auto& child : g.children()) visit(*child);
    };
    for (const auto& root : SceneManager::GetActiveScene().roots()) visit(*root);
    return json{{"ok", true}, {"objects", std::move(objects)}};
}

json Driver::Text(const json& cmd) {
    std::string path = StringArg(cmd, "path");
    GameObject* g = FindObjectByPath(path);
    if (!g)
        return Fail("unknown path '" + path + "'");
    if (!_hooks.textOf)
        return Fail("no interface");
    auto text = _hooks.textOf(g);
    if (!text)
        return Fail("no text label on '" + path + "'");
    return json{{"ok", true}, {"text", *text}};
}

json Driver::Get(const json& cmd) {
    std::string target = StringArg(cmd, "target");
    std::string field = StringArg(cmd, "field");
    const DriverRegistry::Getter* getter = DriverRegistry::FindValue(target, field);
    if (!getter) {
        // Separates a wrong class name from a wrong field name. HasTarget also knows targets that
        // registered only methods.
        if (!DriverRegistry::HasTarget(target))
            return Fail("unknown target '" + target + "'");
        return Fail("unknown field '" + field + "' of '" + target + "'");
    }
    auto v = (*getter)();
    // An empty optional means there is no live object; a getter that returns JSON null still gives
    // an ok answer with a null value.
    if (!v)
        return Fail("not in scene");
    return json{{"ok", true}, {"value", *v}};
}

json Driver::Prefs(const json& cmd) {
    std::string key = StringArg(cmd, "key");
    auto v = PlayerPrefs::Store().Get(key);
    // An absent key is answered as ok with value null, which a client can tell apart from an empty
    // string.
    json value = nullptr;
    if (v) {
        if (auto* i = std::get_if<int>(&*v))
            value = *i;
        else
            value = std::get<std::string>(*v);
    }
    return json{{"ok", true}, {"value", value}};
}

json Driver::Events(const json&) {
    if (!_hooks.events)
        return Fail("no event log");
    return json{{"ok", true}, {"events", _hooks.events()}};
}

json Driver::Timescale(const json&) {
    return json{{"ok", true}, {"value", Time::timeScale()}};
}

json Driver::Screenshot(const json& cmd) {
    std::string file = StringArg(cmd, "file");
    if (!_hooks.screenshot)
        return Fail("no renderer");
    // The hook returns an error text or nothing, so a filled result means failure. Finger, Call
    // and Ads read their results the same way.
    if (auto err = _hooks.screenshot(file))
        return Fail(*err);
    return json{{"ok", true}};
}

json Driver::OnScreen(const json& cmd) {
    std::string tag = StringArg(cmd, "tag");
    if (!_hooks.onscreen) return Fail("no renderer");
    // The hook builds the complete answer, including its ok field, and it is passed on unchanged.
    return _hooks.onscreen(tag);
}

// -- acting ------------------------------------------------------------------------------------

json Driver::Finger(const json& cmd, const std::function<DriverHooks::Error(GameObject*)>& hook) {
    // Shared body of Tap, Press and Release, which differ only in the hook they pass. Path, active
    // state and hook are checked in that order, and the first failure decides the error text.
    std::string path = StringArg(cmd, "path");
    GameObject* g = FindObjectByPath(path);
    if (!g)
        return Fail("unknown path '" + path + "'");
    if (!g->activeInHierarchy())
        return Fail("'" + path + "' is inactive");
    if (!hook)
        return Fail("no interface");
    if (auto err = hook(g))
        return Fail(*err);
    return json{{"ok", true}};
}

json Driver::Tap(const json& cmd) {
    return Finger(cmd, _hooks.tap);
}
json Driver::Press(const json& cmd) {
    return Finger(cmd, _hooks.press);
}
json Driver::Release(const json& cmd) {
    return Finger(cmd, _hooks.release);
}

json Driver::Call(const json& cmd) {
    std::string target = StringArg(cmd, "target");
    std::string method = StringArg(cmd, "method");
    // Handlers always receive an array, empty when the command has no "args".
    json args = json::array();
    if (auto it = cmd.find("args"); it != cmd.end()) {
        if (!it->is_array())
            throw CommandError{"argument 'args' must be an array"};
        args = *it;
    }
    const DriverRegistry::MethodEntry* m = DriverRegistry::FindMethod(target, method);
    if (!m) {
        if (!DriverRegistry::HasTarget(target))
            return Fail("unknown target '" + target + "'");
        return Fail("unknown method '" + method + "' of '" + target + "'");
    }
    // An entry without a live function is called unconditionally; otherwise the handler runs only
    // while its object exists.
    if (m->live && !m->live())
        return Fail("not in scene");
    if (auto err = m->call(args))
        return Fail(*err);
    return json{{"ok", true}};
}

json Driver::Stick(const json& cmd) {
    // Both axes are checked before the hook is called, so a bad y never leaves a half-applied
    // stick position.
    float x = static_cast<float>(NumberArg(cmd, "x", -1, 1));
    float y = static_cast<float>(NumberArg(cmd, "y", -1, 1));
    if (!_hooks.stick)
        return Fail("no look stick");
    _hooks.stick(x, y);
    return json{{"ok", true}};
}

json Driver::SetPref(const json& cmd) {
    std::string key = StringArg(cmd, "key");
    // Each branch below either assigns this or throws, so it has a value when it is tested.
    bool done;
    if (cmd.contains("int") && cmd.contains("string"))
        throw CommandError{"give one of 'int' and 'string', not both"};
    if (cmd.contains("int")) {
        const json& v = cmd["int"];
        if (!v.is_number_integer() || v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX)
            throw CommandError{"argument 'int' must be a 32-bit integer"};
        done = PlayerPrefs::SetInt(key, v.get<int>());
    } else if (cmd.contains("string")) {
        done = PlayerPrefs::SetString(key, StringArg(cmd, "string"));
    } else {
        throw CommandError{"missing argument 'int' or 'string'"};
    }
    if (!done)
        return Fail("the preference store refused the write (see the log)");
    return json{{"ok", true}};
}

// Validates each entry before the hook sees the command, so one bad entry means nothing is
// applied. Keys other than "op" must name an ad kind.
json Driver::Ads(const json& cmd) {
    for (auto& [k, v] : cmd.items()) {
        if (k == "op")
            continue;
        if (k != "rewarded" && k != "interstitial" && k != "appOpen")
            throw CommandError{"unknown ad kind '" + k + "'"};
        if (!v.is_string())
            throw CommandError{"argument '" + k + "' must be a string"};
        std::string s = v.get<std::string>();
        // "skip" is accepted for rewarded ads only: {"rewarded":"skip"} passes,
        // {"interstitial":"skip"} is refused.
        if (s != "fill" && s != "nofill" && !(s == "skip" && k == "rewarded"))
            throw CommandError{"bad value '" + s + "' for '" + k + "'"};
    }
    if (!_hooks.ads)
        return Fail("no ad simulator");
    if (auto err = _hooks.ads(cmd))
        return Fail(*err);
    return json{{"ok", true}};
}

json Driver::Autoplay(const json& cmd) {
    bool on = BoolArg(cmd, "on");
    // Without "accuracy" the bot gets 1, the top of the range. A given value is checked even when
    // the bot is being switched off.
    float accuracy = cmd.contains("accuracy") ? static_cast<float>(NumberArg(cmd, "accuracy", 0, 1)) : 1.0f;
    if (!_hooks.autoplay)
        return Fail("no bot");
    _hooks.autoplay(on, accuracy);
    return json{{"ok", true}};
}

json Driver::Focus(const json& cmd) {
    bool paused = BoolArg(cmd, "paused");
    if (!_hooks.focus)
        return Fail("no application focus control");
    _hooks.focus(paused);
    return json{{"ok", true}};
}

// Only sets the flag; RunStdio tests it after writing this answer, so the client still gets its
// reply.
json Driver::Quit(const json&) {
    _quit = true;
    return json{{"ok", true}};
}

void Driver::RunStdio() {
    std::string line;
    // The flags are tested before getline, so after a quit the loop ends without blocking on
    // another line. A blank line is a command too and gets the "not JSON" answer.
    while (!_quit && !Application::QuitRequested() && std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        json answer = Handle(line);
        // An indent of -1 keeps the answer on one line. The replace handler substitutes invalid
        // UTF-8, for example in an error text, instead of throwing, which matters because this
        // call is outside Handle's try block. The flush lets a client on a pipe see the answer
        // before it sends its next command.
        std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    }
}

}  // namespace engine
