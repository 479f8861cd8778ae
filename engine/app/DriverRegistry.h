#pragma once
// How game classes expose button handlers and readable values to the automation driver under their
// own names ("MenuManager" / "OnClickStartGame", "GameManager" / "GameType"). The engine knows no
// game class: the game registers these at start-up.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class DriverRegistry {
public:
    // Reads a value; nothing when the class has no live object in the active scene.
    using Getter = std::function<std::optional<nlohmann::json>()>;
    // Calls a handler with the command's args; returns an error text, or nothing on success.
    // `live` tells whether the class has a live object (otherwise the call answers "not in scene").
    using Method = std::function<std::optional<std::string>(const nlohmann::json& args)>;
    using Live = std::function<bool()>;

    static void RegisterValue(std::string target, std::string field, Getter getter);
    static void RegisterMethod(std::string target, std::string method, Live live, Method method_);

    static const Getter* FindValue(std::string_view target, std::string_view field);
    struct MethodEntry {
        Live live;
        Method call;
    };
    static const MethodEntry* FindMethod(std::string_view target, std::string_view method);
    static bool HasTarget(std::string_view target);
};

}  // namespace engine
