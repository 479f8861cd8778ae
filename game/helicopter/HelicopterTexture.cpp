/*
 * Puts the texture of one catalogue id on the paint slot of each body panel. The equipped id is
 * read from HelicopterModels at each call, so a repaint after a change of equipment picks up the
 * new one.
 */
#include "game/helicopter/HelicopterTexture.h"

#include "engine/core/Log.h"
#include "game/models/HelicopterModels.h"

void HelicopterTexture::OnEnable() {
    if (IsCurrent)
        CurrentHelicopterTexture();
}

void HelicopterTexture::HelicopterTextureById(int id) {
    if (id < 0 || id >= static_cast<int>(TextureList.size()) || !TextureList[static_cast<size_t>(id)]) {
        engine::Log::Warn("HelicopterTexture: no body texture for helicopter {}", id);
        return;
    }
    const std::shared_ptr<engine::Texture>& texture = TextureList[static_cast<size_t>(id)];
    for (const auto& renderer : BodyList) {
        if (!renderer)
            continue;
        const size_t slot = renderer->gameObject()->name() == RearDoorName ? 2 : 1;
        const auto& materials = renderer->materials();
        // A panel with too few materials or an empty slot is passed over, and the id is still
        // recorded as painted below.
        if (slot < materials.size() && materials[slot])
            materials[slot]->SetMainTexture(texture);
    }
    _painted = id;
}

void HelicopterTexture::CurrentHelicopterTexture() {
    HelicopterTextureById(HelicopterModels::GetData().EquipId);
}
