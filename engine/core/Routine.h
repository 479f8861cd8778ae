#pragma once
// Routines are C++20 coroutines resumed once per frame by the routine scheduler:
//
//     Routine Reload() { co_await WaitForSeconds(0.3f); ReloadGun(); }
//
// A routine runs at once until its first wait when started, then resumes in phase 4 of the frame:
// frame waits (NextFrame, WaitUntil, WaitWhile) first, then time waits. WaitForSeconds counts scaled
// time, WaitForSecondsRealtime unscaled time; a wait never ends in the frame it began. Awaiting a
// Routine runs it nested and continues when it ends.
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { Frame, Scaled, Realtime, Until, While };
    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> predicate;
    long frame = 0;  // frame in which the wait began
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // nested routine being awaited, if any
        std::coroutine_handle<promise_type> parent;  // the routine awaiting this one, if nested
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept { h.promise().done = true; }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it nested: at once until its first wait, then with its own waits.
    bool await_ready() const noexcept { return !_handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // Resumes the innermost frame of a routine chain; true while the chain is not finished.
    static bool Step(Handle top);
    // Whether the innermost wait of the chain is over in this frame.
    static bool Ready(Handle top, bool frameWaits);

private:
    Handle _handle;
};

namespace detail {
template <RoutineWait::Kind K>
struct TimedWait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits until `seconds` of scaled game time have passed.
using WaitForSeconds = detail::TimedWait<RoutineWait::Kind::Scaled>;
// Waits until `seconds` of real time have passed.
using WaitForSecondsRealtime = detail::TimedWait<RoutineWait::Kind::Realtime>;

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the predicate is true (checked once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits while the predicate is true.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
