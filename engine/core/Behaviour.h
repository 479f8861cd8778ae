#pragma once
// A component with lifecycle hooks and routines. Hooks run only from the main loop's frame order
// (engine/loop GameLoop::RunFrame):
//   Awake       once, when the object is first active (after the whole template or scene is built)
//   OnEnable    each time the behaviour becomes enabled and active
//   Start       once, before the first Update
//   FixedUpdate every fixed step; physics callbacks after the step
//   Update, LateUpdate every frame
//   OnDisable   each time it stops being enabled and active (routines stop when the object deactivates)
//   OnDestroy   once, when destroyed, if it had awoken
// Within a phase, behaviours run in the order they were added. A phase calls only the behaviours
// whose type overrides its hook (BehaviourHooks.h).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

// Argument of a message sent by name (animation events and the like).
struct MessageArg {
    std::variant<std::monostate, int, float, bool, std::string> value;
    int intValue() const { return std::holds_alternative<int>(value) ? std::get<int>(value) : 0; }
    float floatValue() const { return std::holds_alternative<float>(value) ? std::get<float>(value) : 0.0f; }
    bool boolValue() const { return std::holds_alternative<bool>(value) && std::get<bool>(value); }
};

// Identifies one started routine.
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(Collision2D*) {}
    virtual void OnCollisionExit2D(Collision2D*) {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}

    // Routines. A routine runs at once until its first wait. Starting on an inactive object does
    // nothing (logged). Deactivating or destroying the object stops its routines; disabling the
    // behaviour does not.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Calls `fn` after `delay` seconds of game time; repeating calls every `rate` seconds after that.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Messages by name: GameObject::SendMessage calls the handlers registered here.
    void RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler);
    bool HandleMessage(std::string_view name, const MessageArg& arg);

    bool started() const { return _started; }
    // Whether the LateUpdate phase calls it (on by default): a behaviour with nothing to do there for
    // a while leaves it out, so that the phase passes it by without reading it (a label over a zombie
    // that only turns toward the camera, in a run that makes no picture).
    bool lateUpdateWanted() const { return _lateUpdateWanted; }
    void SetLateUpdateWanted(bool wanted);
    // Whether its type overrides a collision or trigger hook (the others are not called with reports).
    bool hearsContacts() const { return _hearsContacts; }

private:
    friend class World;
    friend class GameObject;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledNotified = false;  // OnEnable ran and OnDisable has not since
    bool _started = false;
    bool _destroyed = false;
    bool _startPending = false;  // awake, waiting for its Start
    bool _hearsContacts = true;
    bool _lateUpdateWanted = true;
    uint64_t _serial = 0;        // the order it was added in, across the whole program
    // Where the main loop's lists hold it (World keeps them): every behaviour, then those whose type
    // has a FixedUpdate, an Update, a LateUpdate; -1 where it is not listed.
    std::array<int, 4> _listSlots{-1, -1, -1, -1};
    std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> _messages;
};

}  // namespace engine
