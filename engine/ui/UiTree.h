#pragma once
// Walks an interface tree in drawing order (parents before children, siblings in order), carrying
// the canvas groups' opacity and raycast blocking down. Later entries draw on top.
#include <vector>

namespace engine {

class GameObject;
class Graphic;

struct UiElement {
    Graphic* graphic;
    float alpha;          // product of the canvas groups above
    bool blocksRaycasts;  // every group above lets raycasts hit
};

class UiTree {
public:
    // Appends the active, enabled graphics under `root` (root included).
    static void Collect(GameObject* root, std::vector<UiElement>& out);
};

}  // namespace engine
