/*
 * Turns calls on a weak handle into work on the core it refers to. Set-up calls write the core's
 * fields directly and return the handle, while playback calls go to the core's own controls.
 * Queries answer false or 0 once the core is gone or killed. The core reads its ease, loops and
 * choice of clock as it advances, so changing them mid-run affects the next step.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace engine {

// The lock ends with this call, so the returned pointer is borrowed: use it at once and do not
// store it.
detail::TweenCore* Tween::Live() const {
    auto core = _core.lock();
    return core && !core->_killed ? core.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live())
        c->_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live())
        c->_delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Live()) {
        // Any negative count becomes -1 and 0 becomes 1. Zero duration forces 1, because an
        // endless tween of no length would have an infinite end that its clock never reaches.
        c->_loops = c->_duration <= 0.0f ? 1 : (loops < 0 ? -1 : (loops == 0 ? 1 : loops));
        c->_loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    if (auto* c = Live())
        c->_unscaled = independentOfTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* c = Live())
        c->_autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // The core reads this flag once, as the tween begins; setting it later has no effect.
    if (auto* c = Live())
        c->_relative = relative;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* c = Live())
        c->_onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* c = Live())
        c->_onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* c = Live())
        c->_onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* c = Live())
        c->_onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> fn) {
    if (auto* c = Live())
        c->_onRewind = std::move(fn);
    return *this;
}

void Tween::Play() {
    if (auto* c = Live())
        c->Play();
}
void Tween::Pause() {
    if (auto* c = Live())
        c->Pause();
}
void Tween::PlayForward() {
    if (auto* c = Live())
        c->PlayForward();
}
void Tween::PlayBackwards() {
    if (auto* c = Live())
        c->PlayBackwards();
}
void Tween::Restart(bool includeDelay) {
    if (auto* c = Live())
        c->Restart(includeDelay);
}
void Tween::Rewind() {
    if (auto* c = Live())
        c->Rewind();
}
void Tween::Complete() {
    // Keep the core alive through its callbacks even if they kill it.
    if (auto core = _core.lock(); core && !core->_killed)
        core->Complete();
}
// Holds a shared_ptr rather than using Live(), since Kill(true) can run OnComplete.
void Tween::Kill(bool complete) {
    if (auto core = _core.lock(); core && !core->_killed)
        core->Kill(complete);
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    auto* c = Live();
    return c && c->_playing;
}

bool Tween::IsComplete() const {
    auto* c = Live();
    return c && c->_complete;
}

bool Tween::IsBackwards() const {
    auto* c = Live();
    return c && c->_backwards;
}

float Tween::Duration() const {
    auto* c = Live();
    return c ? c->_duration : 0.0f;
}

float Tween::Elapsed() const {
    auto* c = Live();
    return c ? static_cast<float>(c->_position) : 0.0f;
}

int Tween::CompletedLoops() const {
    auto* c = Live();
    if (!c || c->_duration <= 0.0f)
        return c && c->_complete ? 1 : 0;
    // The small addition absorbs rounding just below a loop end. With a 0.5 s duration, position
    // 1.25 gives floor(2.5) = 2 loops.
    return static_cast<int>(std::floor((c->_position + 1e-6) / c->_duration));
}

}  // namespace engine
