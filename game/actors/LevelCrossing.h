#pragma once
// One barrier of a railway crossing: a post with a striped arm and a warning lamp. The lamp is the
// third material of the post's renderer, which LevelCrossingController makes glow red while a train
// passes. The arm swings down across the road when the barrier closes and up when it opens.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

class LevelCrossing : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> Renderer;
    // The arm's pivot; its local rotation about z swings it (0 lowered, OpenAngle raised).
    engine::Ref<engine::Transform> Arm;
    float OpenAngle = 80.0f;
    float SwingSeconds = 1.2f;

    bool IsOpen() const { return _open; }
    // true opens the barrier, false closes it.
    void Barrier(bool open);

private:
    bool _open = true;
};
