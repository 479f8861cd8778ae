/*
 * Keeps started coroutines in a list and steps those that are ready. Start steps a new routine at
 * once, ResumeAll steps the waiting ones in two passes, and both call Finish when a routine ends
 * or was stopped meanwhile. Finish marks the entry and frees its coroutine, but the entry stays
 * listed until Compact runs with _depth back at 0, so starts and stops made from inside a routine
 * don't erase entries under a running loop.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

int RoutineScheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    // Ids are incremented before use, so the first is 1 and 0 can mean that nothing is left to
    // stop.
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = ++_nextId;
    entry->owner = owner;
    entry->ownerRef = owner;
    entry->name = std::move(name);
    entry->handle = routine.Release();
    // This reference survives nested starts during the step: growing the vector moves the
    // unique_ptrs, not the entries.
    Entry& e = *entry;
    _entries.push_back(std::move(entry));
    int id = e.id;
    // Run at once until the first wait.
    ++_depth;
    e.running = true;
    bool alive = Routine::Step(e.handle);
    e.running = false;
    --_depth;
    if (!alive || e.stopped) {
        Finish(e);
        if (_depth == 0) Compact();
        return 0;
    }
    return id;
}

void RoutineScheduler::Finish(Entry& e) {
    e.stopped = true;
    // A coroutine may be destroyed only while suspended. One that stops itself is just marked
    // here; after its step, Start or ResumePass clears running and calls Finish again, which then
    // destroys it.
    if (e.handle && !e.running) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Stop(int id) {
    for (auto& e : _entries)
        if (e->id == id && !e->stopped) Finish(*e);
}

void RoutineScheduler::StopNamed(const Behaviour* owner, std::string_view name) {
    for (auto& e : _entries)
        if (e->owner == owner && !e->stopped && e->name == name) Finish(*e);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& e : _entries)
        if (e->owner == owner && !e->stopped) Finish(*e);
}

void RoutineScheduler::StopPrefixed(const Behaviour* owner, std::string_view prefix) {
    for (auto& e : _entries)
        if (e->owner == owner && !e->stopped && e->name.starts_with(prefix)) Finish(*e);
}

bool RoutineScheduler::IsRunning(const Behaviour* owner, std::string_view name) const {
    for (auto& e : _entries)
        if (e->owner == owner && !e->stopped && e->name == name) return true;
    return false;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](auto& e) { return !e->stopped; }));
}

void RoutineScheduler::ResumePass(bool frameWaits) {
    size_t n = _entries.size();  // routines started during this pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Entry* e = _entries[i].get();
        if (e->stopped) continue;
        if (!e->ownerRef) {
            Finish(*e);
            continue;
        }
        if (!Routine::Ready(e->handle, frameWaits)) continue;
        e->running = true;
        bool alive = Routine::Step(e->handle);
        e = _entries[i].get();  // the vector may have grown during the step
        e->running = false;
        if (!alive || e->stopped) Finish(*e);
    }
}

void RoutineScheduler::ResumeAll() {
    ++_depth;
    ResumePass(true);
    ResumePass(false);
    --_depth;
    if (_depth == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
}

void RoutineScheduler::Clear() {
    for (auto& e : _entries)
        if (e->handle && !e->running) e->handle.destroy();
    _entries.clear();
}

}  // namespace engine
