#pragma once
// Draws the interface through the render system: world-space canvases from every camera whose
// culling mask has their layer (back to front), then screen canvases by sorting order. Quads of the
// whole interface are gathered into a few buffers and drawn in runs of one texture; buffers keep
// their capacity and graphics keep their geometry, so an unchanged screen costs no allocation.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/QuadVertex.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class Texture;

class UiRenderer final : public OverlayRenderer {
public:
    static UiRenderer& Instance();

    // Lays out every canvas and gathers this frame's quads (no GL: works headless).
    void Prepare();
    void DrawWorld(const CameraView& view) override;
    void DrawScreen(int width, int height) override;
    void WarmUp() override;

    struct Run {
        Texture* texture;
        uint32_t firstQuad;
        uint32_t quadCount;
    };
    const std::vector<QuadVertex>& screenQuads() const { return _screen; }
    const std::vector<Run>& screenRuns() const { return _screenRuns; }
    size_t worldQuadCount() const { return _world.size() / 4; }

private:
    UiRenderer() = default;
    struct WorldCanvas {
        int layer;
        Vector3 center;
        uint32_t firstVertex, vertexCount;
        uint32_t firstRun, runCount;
        float distance;
    };
    // Adds quads to `dst`, extending the last run when it has the same texture and is not older
    // than `firstMergeableRun`.
    static void Append(std::vector<QuadVertex>& dst, std::vector<Run>& runs,
                       const std::vector<QuadVertex>& quads, Texture* texture, size_t firstMergeableRun);

    bool _prepared = false;
    std::vector<Canvas*> _canvases;
    std::vector<UiElement> _elements;
    std::vector<QuadVertex> _screen;
    std::vector<Run> _screenRuns;
    std::vector<QuadVertex> _world;
    std::vector<Run> _worldRuns;
    std::vector<WorldCanvas> _worldCanvases;
    std::vector<uint32_t> _order;
    std::vector<QuadVertex> _merged;
    std::vector<Run> _mergedRuns;
};

}  // namespace engine
