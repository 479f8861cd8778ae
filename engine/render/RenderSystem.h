#pragma once
// The renderer: a global frame service. In the cameras phase it runs the camera brains and the
// particle simulation (also headless, so game logic sees the same cameras and effects either way);
// in the drawing phase, when a window is open, it draws every camera by depth into an offscreen
// target — sky, opaque meshes instanced by (mesh, sub-mesh, material), transparent meshes and
// sprites back to front, particles, then world-space overlays — then screen overlays, and shows it.
// The last frame stays readable for screenshots.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/QuadVertex.h"

namespace engine {

class Texture;

class RenderSystem final : public FrameHooks {
public:
    // The instance (one of the loop's services: engine/loop/EngineServices.h).
    static RenderSystem& Instance();
    ~RenderSystem() override;

    void OnInput() override;
    void OnCameras() override;
    void OnDraw() override;

    void AddOverlay(OverlayRenderer* overlay);
    void RemoveOverlay(OverlayRenderer* overlay);

    // Draws a frame now; shows it when `present`. False without a window.
    bool RenderFrame(bool present = true);
    bool hasFrame() const;
    // The last drawn frame, rows bottom-up, alpha forced opaque; draws one first if none exists.
    bool ReadFrame(int& width, int& height, std::vector<Color32>& pixels);
    // Writes the last frame as PNG; false ("no renderer") without a window.
    bool Screenshot(const std::string& path);

    // For overlays: draws quads (4 vertices each) with one texture through `matrix` (to clip space).
    enum class QuadDepth { None, Test };
    void DrawQuads(const QuadVertex* vertices, size_t quadCount, Texture* texture, const Matrix4x4& matrix,
                   QuadDepth depth = QuadDepth::None, BlendMode blend = BlendMode::Alpha);
    // Pixels to clip space for a width x height target (origin bottom-left).
    static Matrix4x4 ScreenMatrix(int width, int height);

    struct Stats {
        int cameras = 0;
        int drawCalls = 0;
        int instances = 0;
        int triangles = 0;
        int particles = 0;
        int quads = 0;
    };
    const Stats& lastFrameStats() const { return _stats; }

private:
    RenderSystem();
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::vector<OverlayRenderer*> _overlays;
    Stats _stats;
};

}  // namespace engine
