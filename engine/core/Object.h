#pragma once
// Base of everything that lives in a scene (game objects and components), and Ref<T>, the weak
// handle the rest of the code holds: it turns empty when the object is destroyed, so "a destroyed
// object counts as absent" is a test of the handle, never a dangling pointer.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
struct ObjectControl {
    Object* object = nullptr;  // null once destroyed
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return _id; }
    // False once the object has been destroyed (the end-of-frame destruction has run).
    bool IsAlive() const { return _control->object != nullptr; }
    const std::shared_ptr<detail::ObjectControl>& Control() const { return _control; }

protected:
    Object();

private:
    friend class ObjectList;
    std::shared_ptr<detail::ObjectControl> _control;
    int _id;
    int _listSlot = -1;  // its place in the one registry list that holds it (ObjectList)
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _ptr(p) {
        if (p) _control = static_cast<const Object*>(p)->Control();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}

    T* Get() const { return (_control && _control->object) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        _control.reset();
        _ptr = nullptr;
    }

private:
    std::shared_ptr<detail::ObjectControl> _control;
    T* _ptr = nullptr;
};

}  // namespace engine
