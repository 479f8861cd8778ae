/*
 * Gathers the interface's quads once, then submits them in runs that share a texture. The
 * _prepared flag links the steps: whichever draw call comes first runs Prepare, further DrawWorld
 * calls reuse the result for their own cameras, and DrawScreen clears the flag so that the next
 * frame gathers anew. DrawScreen therefore has to come after the world passes of its frame. A quad
 * is four vertices, and runs count in quads while the buffers count in vertices.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRenderer& UiRenderer::Instance() {
    static UiRenderer instance;
    return instance;
}


void UiRenderer::Append(std::vector<QuadVertex>& dst, std::vector<Run>& runs,
                        const std::vector<QuadVertex>& quads, Texture* texture, size_t firstMergeableRun) {
    // Empty runs are never stored, so the draw loops can take the address of a run's first vertex.
    if (quads.empty())
        return;
    uint32_t first = static_cast<uint32_t>(dst.size() / 4);
    dst.insert(dst.end(), quads.begin(), quads.end());
    uint32_t count = static_cast<uint32_t>(quads.size() / 4);
    // Extends the last run only if it belongs to the current canvas, has the same texture and ends
    // where the new quads begin. With 8 vertices in dst, 12 more start at quad 2 and add 3 quads.
    if (runs.size() > firstMergeableRun && runs.back().texture == texture &&
        runs.back().firstQuad + runs.back().quadCount == first) {
        runs.back().quadCount += count;
    } else {
        runs.push_back({texture, first, count});
    }
}

void UiRenderer::Prepare() {
    _screen.clear();
    _screenRuns.clear();
    _world.clear();
    _worldRuns.clear();
    _worldCanvases.clear();
    Canvas::GetRootCanvases(_canvases);
    for (Canvas* canvas : _canvases) {
        RectTransform* rt = canvas->UpdateLayout();
        _elements.clear();
        UiTree::Collect(canvas->gameObject(), _elements);
        bool world = canvas->renderMode() == RenderMode::WorldSpace;
        if (!world) {
            for (const UiElement& e : _elements)
                Append(_screen, _screenRuns, e.graphic->WorldGeometry(e.alpha), e.graphic->mainTexture(), 0);
            continue;
        }
        WorldCanvas wc{};
        wc.layer = canvas->gameObject()->layer();
        wc.center = rt->WorldCenter();
        wc.firstVertex = static_cast<uint32_t>(_world.size());
        wc.firstRun = static_cast<uint32_t>(_worldRuns.size());
        // Runs of earlier canvases are closed to merging. If one run exists already, the size 1 is
        // not above 1, so this canvas opens its own run even for the same texture. A run shared by
        // two canvases could not be sorted by distance or culled by layer.
        size_t runsBefore = _worldRuns.size();
        for (const UiElement& e : _elements)
            Append(_world, _worldRuns, e.graphic->WorldGeometry(e.alpha), e.graphic->mainTexture(),
                   runsBefore);
        wc.vertexCount = static_cast<uint32_t>(_world.size()) - wc.firstVertex;
        wc.runCount = static_cast<uint32_t>(_worldRuns.size()) - wc.firstRun;
        if (wc.vertexCount > 0)
            _worldCanvases.push_back(wc);
    }
    _prepared = true;
}

void UiRenderer::DrawWorld(const CameraView& view) {
    if (!_prepared)
        Prepare();
    if (_worldCanvases.empty())
        return;
    _order.clear();
    for (uint32_t i = 0; i < _worldCanvases.size(); ++i) {
        WorldCanvas& wc = _worldCanvases[i];
        // The range check comes before the shift, since shifting a 32-bit mask by a negative
        // amount or by 32 or more is undefined.
        if (wc.layer < 0 || wc.layer >= 32 || !((view.cullingMask >> wc.layer) & 1))
            continue;
        // The squared distance sorts the same without a root. It is rewritten for each camera.
        wc.distance = (wc.center - view.position).SqrMagnitude();
        _order.push_back(i);
    }
    // Farthest first, so nearer canvases are drawn over those behind. Only indices move; the
    // canvas records stay in place.
    std::sort(_order.begin(), _order.end(), [&](uint32_t a, uint32_t b) {
        return _worldCanvases[a].distance > _worldCanvases[b].distance;
    });
    _merged.clear();
    _mergedRuns.clear();
    for (uint32_t idx : _order) {
        const WorldCanvas& wc = _worldCanvases[idx];
        for (uint32_t r = wc.firstRun; r < wc.firstRun + wc.runCount; ++r) {
            const Run& run = _worldRuns[r];
            uint32_t first = static_cast<uint32_t>(_merged.size() / 4);
            _merged.insert(_merged.end(), _world.begin() + run.firstQuad * 4,
                           _world.begin() + (run.firstQuad + run.quadCount) * 4);
            // Once in order, neighbours may merge across canvases: two canvases that each use one
            // and the same texture become a single draw. Quads are appended in sequence, so runs
            // are contiguous without a check.
            if (!_mergedRuns.empty() && _mergedRuns.back().texture == run.texture) {
                _mergedRuns.back().quadCount += run.quadCount;
            } else {
                _mergedRuns.push_back({run.texture, first, run.quadCount});
            }
        }
    }
    RenderSystem& rs = RenderSystem::Instance();
    for (const Run& run : _mergedRuns)
        rs.DrawQuads(&_merged[run.firstQuad * 4], run.quadCount, run.texture, view.viewProjection,
                     RenderSystem::QuadDepth::Test);
}

void UiRenderer::WarmUp() {
    // Hidden popups too: their first showing should not pay for their pictures.
    for (Graphic* graphic : FindObjectsOfType<Graphic>(true))
        if (Texture* texture = graphic->mainTexture())
            texture->Bind();
}

void UiRenderer::DrawScreen(int width, int height) {
    if (!_prepared)
        Prepare();
    _prepared = false;
    RenderSystem& rs = RenderSystem::Instance();
    Matrix4x4 m = RenderSystem::ScreenMatrix(width, height);
    for (const Run& run : _screenRuns)
        rs.DrawQuads(&_screen[run.firstQuad * 4], run.quadCount, run.texture, m,
                     RenderSystem::QuadDepth::None);
}

}  // namespace engine
