// Anchors, pivots and reference scaling: where elements land on the screen.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::test {
namespace {

// Checks the numbers the interface layout gives: a table of single elements under a canvas, then
// tests for nesting, transform moves, screen resizes and changes after a layout pass. Elements are
// made with the fixture's MakeCanvas and MakeRect and read back through ScreenRect, which runs the
// layout before it takes the corners. Expected rectangles are therefore in screen pixels, measured
// from the lower-left corner. In the table the screen size is set before the canvas is made.
// Positions and sizes go in as canvas units, so an expected value is the input times the canvas
// scale for that screen.
struct LayoutCase {
    const char* name;
    int screenW, screenH;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // screen pixels
};

class LayoutTable : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTable, PlacesTheRectangle) {
    const LayoutCase& c = GetParam();
    Screen::SetSize(c.screenW, c.screenH);
    GameObject* canvas = MakeCanvas();
    // Position places the pivot relative to the anchor, and size is added to the span between the
    // anchors. With both anchors equal that span is zero and size is the plain size.
    GameObject* e = MakeRect(canvas, "E", c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    Rect r = ScreenRect(e);
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
}

// At 1920x1080 canvas units are pixels; 1280x720 scales everything by 2/3; a 2340x1080 phone
// (match 0.5) scales by sqrt(2340/1920 * 1).
const float Wide = std::sqrt(2340.0f / 1920.0f);
// TopLeftPivotCentre: the anchor is at (0, 1080), the pivot lands at (70, 1010), and taking off
// half of 100 gives (20, 960). StretchAll: the span is 1920 wide and the size of -40 leaves 1880,
// centred, so x is 20. ScaledCentre: the scale is 2/3, so the offset of 300 becomes 200 and the
// width of 300 becomes 200, which puts x at 640 + 200 - 100 = 740.
INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutTable,
    ::testing::Values(
        LayoutCase{"Centre",
                   1920,
                   1080,
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {200, 100},
                   {860, 490, 200, 100}},
        LayoutCase{"BottomLeft", 1920, 1080, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        LayoutCase{
            "TopRight", 1920, 1080, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1810, 1010, 100, 50}},
        LayoutCase{"TopLeftPivotCentre",
                   1920,
                   1080,
                   {0, 1},
                   {0, 1},
                   {.5f, .5f},
                   {70, -70},
                   {100, 100},
                   {20, 960, 100, 100}},
        LayoutCase{"RightMiddleAim",
                   1920,
                   1080,
                   {1, .5f},
                   {1, .5f},
                   {.5f, .5f},
                   {-70, 0},
                   {100, 100},
                   {1800, 490, 100, 100}},
        LayoutCase{
            "StretchAll", 1920, 1080, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {20, 10, 1880, 1060}},
        LayoutCase{
            "StretchTopBar", 1920, 1080, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 120}, {0, 960, 1920, 120}},
        LayoutCase{"ScaledCentre",
                   1280,
                   720,
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {300, 0},
                   {300, 150},
                   {640 + 200 - 100, 360 - 50, 200, 100}},
        LayoutCase{"ScaledCorner",
                   1280,
                   720,
                   {1, 0},
                   {1, 0},
                   {1, 0},
                   {-30, 30},
                   {150, 60},
                   {1280 - 20 - 100, 20, 100, 40}},
        LayoutCase{"ScaledStretch", 1280, 720, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        LayoutCase{"WidePhoneCorner",
                   2340,
                   1080,
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {100, 100},
                   {200, 100},
                   {100 * Wide, 100 * Wide, 200 * Wide, 100 * Wide}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The last argument weighs the two ratios: 0 takes the width ratio alone, 1 the height ratio
// alone. For 960x1080 against 1920x1080 the ratios are 0.5 and 1.
TEST(CanvasScale, BlendsWidthAndHeightInLogSpace) {
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({1920, 1080}, {1920, 1080}, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({960, 1080}, {1920, 1080}, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({960, 1080}, {1920, 1080}, 1.0f), 1.0f);
    // Halfway in log space is the geometric mean, sqrt(0.5 * 1) = 0.707; a plain average would
    // give 0.75.
    EXPECT_NEAR(Canvas::ScaleFor({960, 1080}, {1920, 1080}, 0.5f), std::sqrt(0.5f), 1e-6f);
}

TEST_F(UiTest, NestedStretchFollowsItsParentsSizeChanges) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas, "Panel", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 200});
    GameObject* fill = MakeRect(panel, "Fill", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
    GameObject* corner = MakeRect(panel, "Corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30});
    // The panel is resized after its children were made, so their rectangles have to be worked out
    // from the new size and not from 400x200.
    panel->GetComponent<RectTransform>()->SetSizeDelta({84.02f, 253.71f});
    Rect f = ScreenRect(fill), c = ScreenRect(corner), p = ScreenRect(panel);
    // The fill spans the whole panel with a size of -20, so its width is 84.02 - 20 and its height
    // 253.71 - 20.
    EXPECT_NEAR(f.width, 64.02f, 0.01f);
    EXPECT_NEAR(f.height, 233.71f, 0.01f);
    // The corner has its anchor and pivot at the panel's upper right, so the two right edges and
    // the two top edges stay together at whatever size the panel has.
    EXPECT_NEAR(c.x + c.width, p.x + p.width, 0.01f);
    EXPECT_NEAR(c.y + c.height, p.y + p.height, 0.01f);
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* e = MakeRect(canvas, "E", {0, .5f}, {0, .5f}, {.5f, .5f}, {70, 0}, {100, 100});
    auto* rt = e->GetComponent<RectTransform>();
    // The transform's local position is the pivot relative to the parent's pivot (canvas centre).
    EXPECT_NEAR(e->transform()->localPosition().x, -960 + 70, 0.01f);
    EXPECT_NEAR(e->transform()->position().x, 70, 0.01f);  // screen pixels
    // The element's anchor height and the canvas centre are both at half height, so a local y of
    // 100 must read back as an anchored y of 100.
    e->transform()->SetLocalPosition({e->transform()->localPosition().x, 100, 0});
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 0.01f);
    // Anchoring to the other side keeps the anchored position, so the element jumps with its anchor.
    rt->SetAnchors({1, .5f}, {1, .5f});
    rt->SetAnchoredPosition({-70, 0});
    // The anchor is now the right edge at 1920, and -70 puts the pivot 70 pixels inside it. The y
    // of 100 set through the transform is gone, because the new anchored position has y 0, which
    // is the middle, 540.
    EXPECT_NEAR(e->transform()->position().x, 1920 - 70, 0.01f);
    EXPECT_NEAR(e->transform()->position().y, 540, 0.01f);
}

TEST_F(UiTest, ScreenResizeRelaysOutEveryCanvas) {
    GameObject* canvas = MakeCanvas();
    GameObject* e = MakeRect(canvas, "E", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    Screen::SetSize(1280, 720);
    Frames(1);
    Rect r = ScreenRect(e);
    EXPECT_NEAR(r.x + r.width, 1280, 0.01f);
    // At 1280x720 both ratios to 1920x1080 are 2/3, so 100 units show as 66.67 pixels and the
    // right edge still meets the screen's.
    EXPECT_NEAR(r.width, 100 * 2.0f / 3.0f, 0.01f);
}

// Layout runs again only when something it depends on changed: an element moved to a parent of
// another size, and one added after the last pass, land in their parents' rectangles.
TEST_F(UiTest, ElementsMovedOrAddedAfterALayoutPassAreLaidOutInTheirParents) {
    GameObject* canvas = MakeCanvas();
    GameObject* small = MakeRect(canvas, "Small", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    GameObject* large = MakeRect(canvas, "Large", {0, 0}, {0, 0}, {0, 0}, {400, 0}, {600, 400});
    GameObject* corner = MakeRect(small, "Corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
    Frames(2);
    // The small parent starts at 0 and is 200 wide, so a 50 wide element in its upper right corner
    // begins at 150.
    EXPECT_NEAR(ScreenRect(corner).x, 150, 0.01f);
    corner->transform()->SetParent(large->transform(), false);
    Frames(1);
    Rect moved = ScreenRect(corner);
    // In the large parent the right edge is at 400 + 600 = 1000 and the top at 400; taking off the
    // element's 50 gives 950 and 350.
    EXPECT_NEAR(moved.x, 950, 0.01f);
    EXPECT_NEAR(moved.y, 350, 0.01f);

    GameObject* late = GameObject::Create("Late", large->transform());
    late->AddComponent<RectTransform>();
    late->transform()->SetLocalPosition({999, 999, 0});  // not where its anchors put it
    Frames(1);
    // Nothing was set on this RectTransform, so the expected value rests on its defaults: centred
    // in the parent and 100 wide, that is 400 + 600 / 2 - 100 / 2 = 650.
    EXPECT_NEAR(ScreenRect(late).x, 400 + 300 - 50, 0.01f);
}

}  // namespace
}  // namespace engine::test
