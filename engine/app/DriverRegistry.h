#pragma once
// How game classes expose button handlers and readable values to the automation driver under their
// own names ("MenuManager" / "OnClickStartGame", "GameManager" / "GameType"). The engine knows no
// game class: the game registers these at start-up.
//
// Three tables:
//   values      "get":     a field of the live scene singleton or static of a class
//   methods     "call":    a button handler of the live scene singleton of a class
//   components  "findAll": every object carrying a component class, with per-object fields
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

class DriverRegistry {
public:
    // Reads a value; nothing when the class has no live object in the active scene.
    using Getter = std::function<std::optional<nlohmann::json>()>;
    // Calls a handler with the command's args; returns an error text, or nothing on success.
    // `live` tells whether the class has a live object (otherwise the call answers "not in scene").
    using Method = std::function<std::optional<std::string>(const nlohmann::json& args)>;
    using Live = std::function<bool()>;
    // Whether an object carries the component, and one field of the component on an object that does.
    using Carries = std::function<bool(const GameObject&)>;
    using FieldOf = std::function<nlohmann::json(const GameObject&)>;

    static void RegisterValue(std::string target, std::string field, Getter getter);
    static void RegisterMethod(std::string target, std::string method, Live live, Method method_);

    // Makes the component class T findable by `findAll` under `name`; `field` adds a per-object
    // readable, `read` taking the component (`const T&`) and answering its JSON value.
    template <class T>
    static void RegisterComponent(std::string name) {
        RegisterComponentCheck(std::move(name),
                               [](const GameObject& g) { return g.GetComponent<T>() != nullptr; });
    }
    template <class T, class Read>
    static void RegisterComponentField(std::string name, std::string field, Read read) {
        RegisterComponent<T>(name);
        RegisterComponentReader(std::move(name), std::move(field), [read](const GameObject& g) {
            return nlohmann::json(read(*g.GetComponent<T>()));
        });
    }
    static void RegisterComponentCheck(std::string name, Carries carries);
    static void RegisterComponentReader(std::string name, std::string field, FieldOf read);

    static const Getter* FindValue(std::string_view target, std::string_view field);
    struct MethodEntry {
        Live live;
        Method call;
    };
    static const MethodEntry* FindMethod(std::string_view target, std::string_view method);
    static bool HasTarget(std::string_view target);

    struct ComponentEntry {
        Carries carries;
        std::map<std::string, FieldOf, std::less<>> fields;
    };
    static const ComponentEntry* FindComponent(std::string_view name);
};

}  // namespace engine
