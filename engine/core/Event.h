#pragma once
// Multicast callbacks. Invoke is a no-op without subscribers and calls a snapshot of the list, so a
// handler may subscribe or unsubscribe during the call. A listener that may outlive the event's owner
// (objects of one scene are torn down in no set order) keeps lifetime() beside its id and unsubscribes
// only while it has not expired.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Event() = default;
    // A copy has the handlers but a lifetime of its own.
    Event(const Event& other) : _handlers(other._handlers), _nextId(other._nextId) {}
    Event& operator=(const Event& other) {
        _handlers = other._handlers;
        _nextId = other._nextId;
        return *this;
    }

    // Expires when this event is destroyed.
    std::weak_ptr<const void> lifetime() const {
        if (!_alive)
            _alive = std::make_shared<char>();
        return _alive;
    }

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
    mutable std::shared_ptr<const void> _alive;  // made when first asked for
};

}  // namespace engine
