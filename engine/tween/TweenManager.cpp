/*
 * Keeps the tweens in one list in creation order and steps them once per pass. Adding appends, and
 * killing only marks a tween, so a callback can do either while the list is being walked. Compact
 * removes the marked ones when no pass is running.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    core->_id = ++_nextId;
    // Overwrites the core's own default; a SetEase on the returned handle comes later and wins.
    core->_ease = _defaultEase;
    _tweens.push_back(core);
    return Tween(core);
}

void TweenManager::OnAfterRoutines() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    ++_passDepth;
    const size_t n = _tweens.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::TweenCore> t = _tweens[i];  // callbacks may grow the list
        t->Advance(t->unscaled() ? unscaled : scaled);
    }
    --_passDepth;
    Compact();
}

void TweenManager::Compact() {
    // Erasing during a pass would shift the entries under the loop's index.
    if (_passDepth > 0)
        return;
    std::erase_if(_tweens, [](const auto& t) { return t->killed(); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target)
        return 0;
    // Collected first, because Kill with complete runs callbacks that may add tweens and
    // reallocate _tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    for (const auto& t : _tweens)
        if (!t->killed() && t->Matches(target))
            hits.push_back(t);
    for (const auto& t : hits) t->Kill(complete);
    Compact();
    return static_cast<int>(hits.size());
}

int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> live;
    for (const auto& t : _tweens)
        if (!t->killed())
            live.push_back(t);
    for (const auto& t : live) t->Kill(complete);
    Compact();
    return static_cast<int>(live.size());
}

bool TweenManager::IsTweening(const Object* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& t) { return !t->killed() && t->Matches(target); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->killed(); }));
}

}  // namespace engine
