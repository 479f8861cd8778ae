/*
 * Keeps a behaviour's enabled state in step with World, and forwards its routine calls to the
 * shared RoutineScheduler with itself as the owner. Invokes are ordinary routines under a prefixed
 * name, so starting, cancelling and querying them reuse the routine calls. Messages are handled
 * apart from this, by a list of named handlers searched in order of registration.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

// The scheduler and World both refer to this object by pointer, so it has to leave both before its
// memory goes.
Behaviour::~Behaviour() {
    RoutineScheduler::Instance().StopAll(this);
    World::Unregister(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    World::RunsChanged(this);
    if (enabled) {
        World::Sync(this);
    } else if (_enabledNotified) {
        // Cleared before the hook runs, so a nested disable from inside OnDisable does not call it
        // again. A behaviour whose OnEnable never ran gets no OnDisable.
        _enabledNotified = false;
        OnDisable();
    }
}

void Behaviour::SetLateUpdateWanted(bool wanted) {
    if (_lateUpdateWanted == wanted)
        return;
    _lateUpdateWanted = wanted;
    World::RunsChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string{}, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    // The empty handle returned here has id 0 and tests false, and StopRoutine ignores it.
    if (!gameObject()->activeInHierarchy() || _destroyed) {
        Log::Warn("routine '{}' not started: object '{}' is inactive", name, gameObject()->name());
        return {};
    }
    return RoutineHandle{RoutineScheduler::Instance().Start(this, std::move(name), std::move(routine))};
}

void Behaviour::StopRoutine(std::string_view name) { RoutineScheduler::Instance().StopNamed(this, name); }
void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) RoutineScheduler::Instance().Stop(handle.id);
}
void Behaviour::StopAllRoutines() { RoutineScheduler::Instance().StopAll(this); }
bool Behaviour::IsRoutineRunning(std::string_view name) const {
    return RoutineScheduler::Instance().IsRunning(this, name);
}

namespace {
// Keeps invokes apart from routines started under the same plain name, and lets CancelInvoke find
// them all.
constexpr std::string_view kInvokePrefix = "\x01invoke:";

std::string InvokeName(std::string_view name) { return std::string(kInvokePrefix) + std::string(name); }

// The parameters are taken by value so that they live in the coroutine's frame after Invoke has
// returned.
Routine InvokeOnce(float delay, std::function<void()> fn) {
    co_await WaitForSeconds{delay};
    fn();
}

Routine InvokeRepeat(float delay, float rate, std::function<void()> fn) {
    co_await WaitForSeconds{delay};
    for (;;) {
        fn();
        // A rate of 0 or less means one call, as the loop would otherwise have no real wait. Delay
        // 2 with rate 0.5 calls at 2, 2.5, 3 and so on.
        if (rate <= 0.0f) co_return;
        co_await WaitForSeconds{rate};
    }
}
}  // namespace

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    StartRoutine(InvokeName(name), InvokeOnce(delay, std::move(fn)));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    StartRoutine(InvokeName(name), InvokeRepeat(delay, rate, std::move(fn)));
}

void Behaviour::CancelInvoke(std::string_view name) { StopRoutine(InvokeName(name)); }

void Behaviour::CancelInvoke() {
    // Invokes are the routines whose names carry the invoke prefix.
    auto& s = RoutineScheduler::Instance();
    s.StopPrefixed(this, kInvokePrefix);
}

bool Behaviour::IsInvoking(std::string_view name) const { return IsRoutineRunning(InvokeName(name)); }

void Behaviour::RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler) {
    _messages.emplace_back(std::move(name), std::move(handler));
}

bool Behaviour::HandleMessage(std::string_view name, const MessageArg& arg) {
    bool handled = false;
    // A handler may destroy this behaviour at once (DestroyImmediate); stop before touching it again.
    Ref<Behaviour> self(this);
    // Goes by index because a handler may register more messages and move the vector's storage;
    // one added under the same name runs in this pass too.
    for (size_t i = 0; i < _messages.size(); ++i)
        if (_messages[i].first == name) {
            // A copy, so the function outlives its list entry if the handler destroys this
            // behaviour or grows the list.
            auto fn = _messages[i].second;
            fn(arg);
            handled = true;
            if (!self) break;
        }
    return handled;
}

}  // namespace engine
