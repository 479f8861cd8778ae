#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneOrder.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The transforms changed that some follower has not read yet: null where one was destroyed or listed
// again further on. Left to the end of the program, so that objects torn down last still find it.
struct ChangeList {
    std::vector<Transform*> items;
    unsigned long long base = 0;    // list position of items[0]
    unsigned long long readTo = 0;  // how far the last reader read: the furthest any follower has
    std::vector<Transform::ChangeFollower*> followers;
};

ChangeList& Changes() {
    static ChangeList& list = *new ChangeList;
    return list;
}

}  // namespace

// A transform already listed where no follower has read yet is left there; one listed where some
// follower has read is listed again at the end for the others, and its old place is emptied.
void Transform::MarkDirty() {
    ++_version;
    ++_changeCount;
    ListChange();
}

void Transform::ListChange() {
    ChangeList& c = Changes();
    if (c.followers.empty() || _listedAt > c.readTo)
        return;
    if (_listedAt > c.base)
        c.items[static_cast<size_t>(_listedAt - 1 - c.base)] = nullptr;
    c.items.push_back(this);
    _listedAt = c.base + c.items.size();
}

Transform::~Transform() {
    ChangeList& c = Changes();
    if (_listedAt > c.base)
        c.items[static_cast<size_t>(_listedAt - 1 - c.base)] = nullptr;
}

// Drops the entries every follower has read (one that has not read yet polls everything first).
void Transform::TrimChanges() {
    ChangeList& c = Changes();
    unsigned long long least = c.base + c.items.size();
    for (const ChangeFollower* f : c.followers)
        if (f->_started)
            least = std::min(least, f->_read);
    const size_t drop = static_cast<size_t>(least - c.base);
    if (drop == 0)
        return;
    for (size_t i = 0; i < drop; ++i)
        if (c.items[i])
            c.items[i]->_listedAt = 0;
    c.items.erase(c.items.begin(), c.items.begin() + static_cast<std::ptrdiff_t>(drop));
    c.base = least;
}

Transform::ChangeFollower::ChangeFollower() {
    Changes().followers.push_back(this);
}

Transform::ChangeFollower::~ChangeFollower() {
    ChangeList& c = Changes();
    std::erase(c.followers, this);
    TrimChanges();
}

bool Transform::ChangeFollower::Read(std::vector<const Transform*>& out) {
    ChangeList& c = Changes();
    const unsigned long long end = c.base + c.items.size();
    const bool started = _started;
    if (started)
        for (unsigned long long i = _read; i < end; ++i)
            if (const Transform* t = c.items[static_cast<size_t>(i - c.base)])
                out.push_back(t);
    _started = true;
    _read = end;
    c.readTo = end;
    TrimChanges();
    return started;
}

// The sum of the own counters up the chain: any change of this transform or an ancestor raises it.
unsigned Transform::version() const {
    unsigned v = _version;
    for (const GameObject* p = gameObject()->_parent; p; p = p->_parent) v += p->_transform->_version;
    return v;
}

// Every own counter only grows (SetParent lifts it where a new chain would sum lower), so the sum is
// the same as when the cache was made only if nothing in the chain changed since.
void Transform::Refresh() const {
    const GameObject* p = gameObject()->_parent;
    if (!p) {
        if (_cachedVersion != _version) {
            _world = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
            _worldRotation = _localRotation;
            _cachedVersion = _version;
        }
        return;
    }
    const Transform* pt = p->_transform;
    pt->Refresh();
    const unsigned v = pt->_cachedVersion + _version;
    if (v == _cachedVersion)
        return;
    _world = pt->_world * Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _worldRotation = (pt->_worldRotation * _localRotation).Normalized();
    _cachedVersion = v;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Refresh();
    return _world;
}

// At the top of its hierarchy (a zombie, a pedestrian) a transform stands where its own values say:
// its position and rotation are read without making its matrix, which only a drawing or a child
// then asks for.
Vector3 Transform::position() const {
    if (!gameObject()->_parent)
        return _localPosition;
    const Matrix4x4& m = localToWorldMatrix();
    return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

void Transform::SetPosition(const Vector3& p) {
    Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    if (!gameObject()->_parent)
        return _localRotation;
    Refresh();
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* par = parent();
    SetLocalRotation(par ? Quaternion::Inverse(par->rotation()) * q : q);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    _localRotation = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->_localScale);
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint(p);
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->_parent;
    return p ? p->_transform : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* oldParent = self->_parent;
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == oldParent) return;
    for (GameObject* a = np; a; a = a->_parent)
        if (a == self) return;  // cannot parent under own descendant

    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    unsigned oldVersion = version();

    // Take ownership out of the old place.
    std::vector<std::unique_ptr<GameObject>>& from = oldParent ? oldParent->_children : self->_scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == self; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    self->_parent = np;
    Scene* scene = np ? np->_scene : (self->_scene ? self->_scene : &SceneManager::GetActiveScene());
    World::SetSceneTree(self, scene);
    if (np)
        np->_children.push_back(std::move(owned));
    else
        scene->_roots.push_back(std::move(owned));
    SceneOrder::Shifted();
    ObjectRegistry::Moved(self);
    ++_parentChangeCount;

    if (worldPositionStays) {
        MarkDirty();
        if (newParent) {
            Vector3 ps = newParent->lossyScale();
            auto safe = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            _localScale = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
            _localRotation = (Quaternion::Inverse(newParent->rotation()) * wr).Normalized();
            _localPosition = newParent->InverseTransformPoint(wp);
        } else {
            _localScale = ws;
            _localRotation = wr;
            _localPosition = wp;
        }
    }
    MarkDirty();
    // The new chain sums differently: lift the own counter so the subtree's versions only grow.
    unsigned newVersion = version();
    if (newVersion <= oldVersion)
        _version += oldVersion - newVersion + 1;

    bool parentActive = np ? np->_activeInHierarchy : true;
    bool now = parentActive && self->_activeSelf;
    if (now != self->_activeInHierarchy) {
        if (now) {
            World::MarkActiveTree(self);
            World::SyncTree(self);
        } else {
            World::NotifyDeactivated(self);
        }
    }
}

int Transform::childCount() const { return static_cast<int>(gameObject()->_children.size()); }

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject()->_children;
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return ch[index]->_transform;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view piece = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (piece.empty()) continue;
        const Transform* next = nullptr;
        for (auto& c : cur->gameObject()->_children)
            if (c->name() == piece) {
                next = c->_transform;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    auto& list = self->_parent ? self->_parent->_children : self->_scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    auto& list = self->_parent ? self->_parent->_children : self->_scene->_roots;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == cur) return;
    std::unique_ptr<GameObject> owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
    SceneOrder::Shifted();
    ObjectRegistry::Moved(self);
    ++_version;
    ListChange();
}

void Transform::SetAsLastSibling() {
    GameObject* self = gameObject();
    auto& list = self->_parent ? self->_parent->_children : self->_scene->_roots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

}  // namespace engine
