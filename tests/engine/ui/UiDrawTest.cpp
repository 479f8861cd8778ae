// Gathering the interface for drawing: batching by texture, canvas-group opacity, and no heap
// allocation for an unchanged screen.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTest.h"
#include "tools/alloccount/AllocationCount.h"

namespace engine::test {
namespace {

class UiDraw : public UiTest {
protected:
    // A HUD-like screen: panels, icons, bars and labels.
    void BuildHud() {
        GameObject* canvas = MakeCanvas();
        for (int i = 0; i < 20; ++i) {
            GameObject* slot = MakeImage(canvas, "Slot", {-800.0f + i * 80, 400}, {70, 70});
            const char* icons[] = {"coin", "energy", "phone", "lock", "star"};
            slot->GetComponent<Image>()->SetSprite(ProceduralIcons::Get(icons[i % 5]));
            GameObject* label = MakeRect(slot, "Price", {0, 0}, {1, 0}, {.5f, 0}, {0, -30}, {0, 30});
            label->AddComponent<Text>()->SetText(std::to_string(100 * i));
        }
        GameObject* bar = MakeImage(canvas, "Bar", {0, -400}, {600, 30});
        bar->GetComponent<Image>()->SetType(ImageType::Filled);
        bar->GetComponent<Image>()->SetFillMethod(FillMethod::Horizontal);
        bar->GetComponent<Image>()->SetFillAmount(0.4f);
        fader = MakeImage(canvas, "Fade", {0, 0}, {1920, 1080});
        fader->GetComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    }
    GameObject* fader = nullptr;
};

TEST_F(UiDraw, UnchangedScreenGathersWithoutAllocating) {
    BuildHud();
    UiRenderer& ui = UiRenderer::Instance();
    ui.Prepare();
    ui.Prepare();
    alloc_count::Window window;
    for (int i = 0; i < 10; ++i) ui.Prepare();
    EXPECT_EQ(window.count(), 0);
    EXPECT_GT(ui.screenQuads().size(), 20u * 4);
}

TEST_F(UiDraw, QuadsOfOneTextureShareARun) {
    BuildHud();
    UiRenderer& ui = UiRenderer::Instance();
    ui.Prepare();
    // Icons come from one atlas page and labels from one font atlas, so runs alternate per slot at
    // most; the bar and the fade (plain white) merge into one run.
    size_t quads = 0;
    for (const auto& run : ui.screenRuns()) quads += run.quadCount;
    EXPECT_EQ(quads, ui.screenQuads().size() / 4);
    EXPECT_LE(ui.screenRuns().size(), 20u * 2 + 1);
    EXPECT_EQ(ui.screenRuns().back().quadCount, 2u);
}

TEST_F(UiDraw, CanvasGroupAlphaMultipliesOpacityAndMovesFollowTheTransform) {
    BuildHud();
    UiRenderer& ui = UiRenderer::Instance();
    fader->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    ui.Prepare();
    const QuadVertex& v = ui.screenQuads().back();
    EXPECT_NEAR(v.color.a, 64, 1);
    fader->transform()->SetLocalPosition({100, 0, 0});
    ui.Prepare();
    float maxX = -1e9f;
    for (size_t i = ui.screenQuads().size() - 4; i < ui.screenQuads().size(); ++i)
        maxX = std::max(maxX, ui.screenQuads()[i].x);
    EXPECT_NEAR(maxX, 1920 + 100, 0.01f);
}

}  // namespace
}  // namespace engine::test
