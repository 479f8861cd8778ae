#pragma once
// Position, rotation and scale of a game object relative to its parent. World values are cached and
// recomputed when read: the cache remembers the version of the chain up to the root it was made from
// (see version()), so a change costs the same however many objects hang below, and a child that
// nobody reads is never touched.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Direction only: rotation, no scale.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    // Hierarchy. Ownership of game objects follows the parent (see GameObject).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A counter bumped on every change of this transform or an ancestor (for caches elsewhere).
    unsigned version() const;
    // Bumped on every change of any transform: lets a cache skip polling versions when nothing moved.
    static unsigned long long changeCount() { return _changeCount; }
    // Bumped whenever an object changes parent: lets a layout cache know its tree kept its shape.
    static unsigned long long parentChangeCount() { return _parentChangeCount; }

    // Tells a cache which transforms changed since it last asked, so that it need not poll the
    // version of everything it follows (the physics world its bodies). While followers exist, the
    // transforms changed are kept in one list, each once, until every follower has read them.
    class ChangeFollower {
    public:
        ChangeFollower();
        ~ChangeFollower();
        ChangeFollower(const ChangeFollower&) = delete;
        ChangeFollower& operator=(const ChangeFollower&) = delete;
        // Appends to `out` each transform changed since the last call, once (a change of an
        // ancestor is not listed for its children: the caller follows the chain), and returns true;
        // on the first call it returns false, and the caller polls everything instead.
        bool Read(std::vector<const Transform*>& out);

    private:
        friend class Transform;
        unsigned long long _read = 0;  // how far into the list (counted from its very start) it has read
        bool _started = false;
    };

    ~Transform() override;

private:
    friend class GameObject;
    void MarkDirty();
    // Puts it on the list of changed transforms for the followers (see ChangeFollower).
    void ListChange();
    // Brings the cached world values of this transform and its ancestors up to date.
    void Refresh() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4x4 _world;
    mutable Quaternion _worldRotation;
    mutable unsigned _version = 1;
    mutable unsigned _cachedVersion = 0;  // version() when _world and _worldRotation were made
    static inline unsigned long long _changeCount = 0;
    static inline unsigned long long _parentChangeCount = 0;
    // Where this transform stands in the list of changed ones (counted from the list's very start),
    // plus one; 0 when it is not there.
    unsigned long long _listedAt = 0;
    static void TrimChanges();
};

}  // namespace engine
