#pragma once
// A perspective camera. Cameras draw in order of depth; a camera that clears only depth draws over
// the ones before it (the first-person arms over the world). The view pose is the camera's own
// transform unless a camera brain drives it from virtual cameras (SetViewOverride).
// Conventions: engine space is left-handed (X right, Y up, Z forward); screen points are in pixels
// from the bottom-left, with z the distance in front of the camera in world units.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    // Enabled cameras of active objects, by depth.
    static void GetAllCameras(std::vector<Camera*>& out);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }
    bool isActiveAndEnabled() const;
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f); }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float v) { _near = v; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float v) { _far = v; }
    float depth() const { return _depth; }
    void SetDepth(float v) { _depth = v; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags f) { _clearFlags = f; }
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& c) { _background = c; }
    // Bit n set draws objects of layer n.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    // Normalised viewport rectangle on the screen.
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& r) { _rect = r; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Rect pixelRect() const;

    // The pose and lens used for drawing and screen queries.
    Vector3 viewPosition() const;
    Quaternion viewRotation() const;
    float viewFieldOfView() const { return _hasOverride ? _overrideFov : _fieldOfView; }
    void SetViewOverride(const Vector3& position, const Quaternion& rotation, float fieldOfView);
    void ClearViewOverride() { _hasOverride = false; }
    bool hasViewOverride() const { return _hasOverride; }

    Matrix4x4 worldToCameraMatrix() const;
    // Left-handed view space to GL clip space (depth -1 at the near plane, +1 at the far plane).
    Matrix4x4 projectionMatrix() const;
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    bool _enabled = true;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _background{0.19f, 0.3f, 0.47f, 1.0f};
    int _cullingMask = ~0;
    Rect _rect{0, 0, 1, 1};
    bool _hasOverride = false;
    Vector3 _overridePosition;
    Quaternion _overrideRotation;
    float _overrideFov = 60.0f;
};

}  // namespace engine
