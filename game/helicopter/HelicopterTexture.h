#pragma once
// Paints a helicopter's body with the scheme of one catalogue id. Every helicopter shares one model;
// what tells them apart is the texture on its painted panels. With IsCurrent it paints the equipped
// helicopter whenever its object is enabled (the menu's and the level's helicopter).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/foundation/MonoBase.h"

class HelicopterTexture : public MonoBase {
public:
    // The panel whose paint is its third material (its frame and window come first); every other
    // panel's paint is its second.
    static constexpr const char* RearDoorName = "DoorRearRight";

    bool IsCurrent = false;
    std::vector<engine::Ref<engine::Renderer>> BodyList;
    // One body texture per helicopter, at the position of its catalogue id.
    std::vector<std::shared_ptr<engine::Texture>> TextureList;

    void OnEnable() override;

    // An id without a texture leaves the paint as it is.
    void HelicopterTextureById(int id);
    void CurrentHelicopterTexture();

    // The id painted last; -1 before the first paint.
    int PaintedId() const { return _painted; }

private:
    int _painted = -1;
};
