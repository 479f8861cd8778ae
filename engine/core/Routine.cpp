/*
 * Runs chains of nested coroutines linked by child and parent handles in their promises. An
 * awaiter stores its wait in the promise of the routine that suspends, which is the innermost of
 * its chain; Ready tests that wait and Step resumes that routine.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The exception stops here: a parent awaiting this routine continues as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
    done = true;
}

bool Routine::await_suspend(Handle parent) {
    parent.promise().child = _handle;
    _handle.promise().parent = parent;
    _handle.resume();
    // The nested routine finished without waiting, so the link is dropped and false lets the
    // parent continue without suspending.
    if (_handle.promise().done) {
        parent.promise().child = {};
        return false;
    }
    return true;
}

namespace {
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

bool Routine::Ready(Handle top, bool frameWaits) {
    const RoutineWait& w = Innermost(top).promise().wait;
    // A wait begun in frame 10 is first tested in frame 11, so its predicate isn't called again in
    // frame 10.
    if (w.frame >= Time::frameCount()) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Frame: return frameWaits;
        case RoutineWait::Kind::Until: return frameWaits && w.predicate();
        case RoutineWait::Kind::While: return frameWaits && !w.predicate();
        case RoutineWait::Kind::Scaled: return !frameWaits && Time::timeAsDouble() >= w.until;
        case RoutineWait::Kind::Realtime: return !frameWaits && Time::unscaledTimeAsDouble() >= w.until;
    }
    return false;
}

bool Routine::Step(Handle top) {
    // Resumed once per frame for every running routine: walks the parent links, allocates nothing.
    Handle inner = Innermost(top);
    inner.resume();
    // A finished nested routine hands control back to its parent at once.
    while (inner != top && inner.promise().done) {
        Handle parent = inner.promise().parent;
        // Cleared before resuming, because the parent may at once await another routine and set
        // child anew. If A awaits B and B awaits C, the end of C can finish B and continue A
        // within one Step.
        parent.promise().child = {};
        parent.resume();
        inner = Innermost(parent);
    }
    return !top.promise().done;
}

template <RoutineWait::Kind K>
void detail::TimedWait<K>::await_suspend(Routine::Handle h) const {
    // A wait of 0.5 seconds begun at 2.0 ends in the first later frame whose clock reads 2.5 or
    // more.
    double now = K == RoutineWait::Kind::Scaled ? Time::timeAsDouble() : Time::unscaledTimeAsDouble();
    h.promise().wait = RoutineWait{K, now + seconds, {}, Time::frameCount()};
}
template struct detail::TimedWait<RoutineWait::Kind::Scaled>;
template struct detail::TimedWait<RoutineWait::Kind::Realtime>;

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Frame, 0, {}, Time::frameCount()};
}
// Reached only when the predicate was false at the co_await; a true one continues without
// suspending.
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, predicate, Time::frameCount()};
}
void WaitWhile::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::While, 0, predicate, Time::frameCount()};
}

}  // namespace engine
