#pragma once
// Multicast callbacks. Invoke is a no-op without subscribers and calls a snapshot of the list, so a
// handler may subscribe or unsubscribe during the call.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Handler handler) {
        Id id = ++_nextId;
        _handlers.emplace_back(id, std::move(handler));
        return id;
    }
    void Unsubscribe(Id id) {
        std::erase_if(_handlers, [id](const auto& h) { return h.first == id; });
    }
    Id operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    void Clear() { _handlers.clear(); }
    bool HasSubscribers() const { return !_handlers.empty(); }
    size_t Count() const { return _handlers.size(); }

    void Invoke(Args... args) const {
        if (_handlers.empty()) return;
        auto snapshot = _handlers;
        for (auto& [id, h] : snapshot) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<std::pair<Id, Handler>> _handlers;
    Id _nextId = 0;
};

}  // namespace engine
