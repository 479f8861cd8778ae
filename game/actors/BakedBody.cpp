/*
 * Swaps the renderer's mesh for the frame the animator has reached.
 */
#include "game/actors/BakedBody.h"

#include "engine/anim/MeshAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void BakedBody::Awake() {
    _animator = GetComponent<engine::MeshAnimator>();
    _renderer = GetComponent<engine::MeshRenderer>();
}

void BakedBody::LateUpdate() {
    if (!_animator || !_renderer || !Frames || Frames->empty())
        return;
    const int frame = _animator->currentFrame();
    // The mesh is set only when the frame changes; an index outside Frames leaves the last mesh
    // showing.
    if (frame == _shown || frame < 0 || frame >= static_cast<int>(Frames->size()))
        return;
    _shown = frame;
    _renderer->SetMesh((*Frames)[static_cast<size_t>(frame)]);
}
