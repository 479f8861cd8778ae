#pragma once
// One-instance access point of a scene controller. Instance finds the live object of type T, or
// creates one named "(singleton) <T>"; a destroyed instance (scene change) counts as absent, and
// duplicates are left alone. The scene builders make every controller a scene needs, so no path of
// play relies on that creation: it is logged as a warning, naming the type asked for too early.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/MonoBase.h"
#include "game/foundation/TypeName.h"

template <class T>
class SingletonGame : public MonoBase {
public:
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        _instance = engine::FindObjectOfType<T>();
        if (!_instance) {
            engine::Log::Warn("{} was asked for before its scene made one: created on first use",
                              TypeName<T>());
            engine::GameObject* g = engine::GameObject::Create("(singleton) " + TypeName<T>());
            _instance = g->AddComponent<T>();
        }
        return _instance.Get();
    }
    // The live instance if there is one, without creating it (for callers that must not create a
    // scene controller as a side effect, such as the automation driver).
    static T* Existing() {
        if (T* live = _instance.Get()) return live;
        return engine::FindObjectOfType<T>();
    }

private:
    static inline engine::Ref<T> _instance;
};
