#pragma once
// Fixture for interface tests: a fresh scene on the simulated clock, a full-HD screen, no pointers.
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1920, 1080);
        UiEventSystem::Reset();
    }
    void TearDown() override {
        UiEventSystem::Reset();
        Screen::SetSize(1920, 1080);
        EngineTest::TearDown();
    }
    static GameObject* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<RectTransform>();
        g->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return g;
    }
    // An element under `parent` with anchors, pivot, anchored position and size.
    static GameObject* MakeRect(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 pivot, Vector2 position, Vector2 size) {
        GameObject* g = GameObject::Create(name, parent->transform());
        auto* rt = g->AddComponent<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return g;
    }
    static GameObject* MakeImage(GameObject* parent, const char* name, Vector2 position, Vector2 size) {
        GameObject* g = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        g->AddComponent<Image>();
        return g;
    }
    // Screen rectangle of an element: lower-left corner and size in pixels.
    static Rect ScreenRect(GameObject* g) {
        UiEventSystem::UpdateLayout();
        Vector3 c[4];
        g->GetComponent<RectTransform>()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

}  // namespace engine::test
