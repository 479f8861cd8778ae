#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Out of the registry before any part of it is torn down, so no search meets half an object.
    ObjectRegistry::Forget(this);
    // Children go first so that their components never outlive this object's.
    _children.clear();
    while (!_components.empty()) {
        ForgetLookups();
        _components.pop_back();
    }
    ForgetLookups();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* g = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        g->_parent = p;
        g->_scene = p->_scene;
        g->_activeInHierarchy = p->_activeInHierarchy;
        p->_children.push_back(std::move(owned));
        g->_transform->MarkDirty();
    } else {
        Scene& s = SceneManager::GetActiveScene();
        g->_scene = &s;
        g->_activeInHierarchy = true;
        s._roots.push_back(std::move(owned));
    }
    ObjectRegistry::Added(g);
    ObjectRegistry::Added(g->_transform);
    return g;
}

void GameObject::Attach(std::unique_ptr<Component> component, BehaviourHooks hooks) {
    component->_gameObject = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    ForgetLookups();
    ObjectRegistry::Added(raw);
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        World::Register(b, hooks);
        World::Sync(b);
    }
}

void GameObject::SetTag(std::string tag) {
    if (_tag == tag)
        return;
    _tag = std::move(tag);
    ObjectRegistry::Retagged(this);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    bool parentActive = _parent ? _parent->_activeInHierarchy : true;
    bool now = parentActive && active;
    if (now == _activeInHierarchy) return;
    if (now) {
        // Mark the subtree active first so every Awake/OnEnable sees a consistent hierarchy.
        World::MarkActiveTree(this);
        World::SyncTree(this);
    } else {
        World::NotifyDeactivated(this);
    }
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg) const {
    // Copy the list: a handler may add components.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : _components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& r : targets)
        if (r) r->HandleMessage(name, arg);
}

}  // namespace engine
