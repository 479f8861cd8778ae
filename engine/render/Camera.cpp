/*
 * Tracks live cameras in a shared list and converts points between world, viewport and screen
 * space. Construction and destruction register and unregister a camera, and lookups filter that
 * list on each call. Conversions are computed afresh from view pose, lens and pixel rectangle, so
 * an override reaches matrices, points and rays at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ComponentList.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::Camera() {
    ComponentList<Camera>::Add(this);
}
Camera::~Camera() {
    ComponentList<Camera>::Remove(this);
}

bool Camera::isActiveAndEnabled() const {
    return _enabled && gameObject() && gameObject()->activeInHierarchy();
}

// A tagged camera beats an untagged one whatever their IDs; otherwise the lowest instance ID wins,
// so list order does not matter. Untagged 3 with tagged 7 and 9 gives 7.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : ComponentList<Camera>::Items()) {
        if (!c->isActiveAndEnabled())
            continue;
        if (c->CompareTag("MainCamera")) {
            if (!first || !first->CompareTag("MainCamera") || c->GetInstanceID() < first->GetInstanceID())
                first = c;
        } else if (!first ||
                   (!first->CompareTag("MainCamera") && c->GetInstanceID() < first->GetInstanceID())) {
            first = c;
        }
    }
    return first;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : ComponentList<Camera>::Items())
        if (c->isActiveAndEnabled())
            out.push_back(c);
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->depth() != b->depth())
            return a->depth() < b->depth();
        // std::sort is not stable, so equal depths need the ID to keep a fixed draw order.
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {std::round(_rect.x * w), std::round(_rect.y * h), std::round(_rect.width * w),
            std::round(_rect.height * h)};
}
int Camera::pixelWidth() const {
    // The minimum of 1 keeps aspect() from dividing by zero when the rectangle rounds to nothing.
    return std::max(1, static_cast<int>(pixelRect().width));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(pixelRect().height));
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::viewPosition() const {
    return _hasOverride ? _overridePosition : transform()->position();
}
Quaternion Camera::viewRotation() const {
    return _hasOverride ? _overrideRotation : transform()->rotation();
}

void Camera::SetViewOverride(const Vector3& position, const Quaternion& rotation, float fieldOfView) {
    _hasOverride = true;
    _overridePosition = position;
    _overrideRotation = rotation;
    _overrideFov = fieldOfView;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale keeps the object's own scale out of the view.
    return Matrix4x4::TRS(viewPosition(), viewRotation(), Vector3::one()).Inverse();
}

// The first index is the column, so m[2][3] copies view z into clip w. With n = 1 and f = 3, depth
// is (2z - 3) / z: -1 at z = 1, +1 at z = 3.
Matrix4x4 Camera::Perspective(float fovDegrees, float aspect, float n, float f) {
    Matrix4x4 p;
    float t = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    p.m[0][0] = t / aspect;
    p.m[1][1] = t;
    p.m[2][2] = (f + n) / (f - n);
    p.m[2][3] = 1.0f;
    p.m[3][2] = -2.0f * f * n / (f - n);
    p.m[3][3] = 0.0f;
    return p;
}

Matrix4x4 Camera::projectionMatrix() const {
    return Perspective(viewFieldOfView(), aspect(), _near, _far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint(world);
    Vector4 clip = projectionMatrix() * Vector4{v.x, v.y, v.z, 1.0f};
    // clip.w is the view-space z, zero level with the camera. Behind it x and y come out mirrored,
    // so check the returned z before using them.
    float w = std::fabs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 vp = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    float nx = (screen.x - r.x) / r.width * 2.0f - 1.0f, ny = (screen.y - r.y) / r.height * 2.0f - 1.0f;
    // Half the view's height at distance 1; a 90-degree lens gives 1, hence 10 units at z = 10.
    float t = std::tan(viewFieldOfView() * Mathf::Deg2Rad * 0.5f);
    Vector3 local{nx * t * aspect() * screen.z, ny * t * screen.z, screen.z};
    return viewPosition() + viewRotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Vector3 p = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    Vector3 origin = viewPosition();
    // The start lies _near units along the ray itself, so off-centre rays begin slightly before
    // the near plane.
    return Ray(origin + (p - origin).Normalized() * _near, p - origin);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Rect r = pixelRect();
    return ScreenPointToRay({r.x + viewport.x * r.width, r.y + viewport.y * r.height, 0});
}

}  // namespace engine
