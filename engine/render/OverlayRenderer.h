#pragma once
// A pass the render system calls into without knowing what it draws: the interface module draws its
// world-space canvases from each camera and its screen canvases last, through RenderSystem::DrawQuads.
#include "engine/render/CameraView.h"

namespace engine {

class OverlayRenderer {
public:
    virtual ~OverlayRenderer() = default;
    // After the world of one camera is drawn (depth test on, depth writes off).
    virtual void DrawWorld(const CameraView& view) = 0;
    // After every camera, over the whole drawable (width x height pixels, origin bottom-left).
    virtual void DrawScreen(int width, int height) = 0;
    // In the loading frame of a scene, with a window open: gets ready what the first draw would need
    // (textures uploaded), so the scene's first frame does not pay for it.
    virtual void WarmUp() {}
};

}  // namespace engine
