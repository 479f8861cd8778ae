/*
 * Walks the tree depth first, passing opacity and raycast blocking by value, so a group affects
 * its own object and descendants but not its siblings. An inactive object ends its whole branch.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
void Walk(GameObject* g, float alpha, bool blocks, std::vector<UiElement>& out) {
    if (!g->activeInHierarchy())
        return;
    if (const auto* group = g->GetComponent<CanvasGroup>()) {
        // Starts afresh: a 0.8 group under a 0.5 one gives 0.8, where it would otherwise give 0.4.
        if (group->ignoreParentGroups()) {
            alpha = group->alpha();
            blocks = group->blocksRaycasts();
        } else {
            alpha *= group->alpha();
            blocks = blocks && group->blocksRaycasts();
        }
    }
    if (auto* graphic = g->GetComponent<Graphic>(); graphic && graphic->enabled())
        out.push_back({graphic, alpha, blocks});
    for (const auto& child : g->children()) Walk(child.get(), alpha, blocks, out);
}
}  // namespace

void UiTree::Collect(GameObject* root, std::vector<UiElement>& out) {
    if (root)
        Walk(root, 1.0f, true, out);
}

}  // namespace engine
