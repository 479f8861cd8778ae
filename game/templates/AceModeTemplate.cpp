/*
 * Builds the ace mode's component object and, beside it on the same canvas, the panel with its row
 * of stage slots. Each slot is assembled from back to front, ending with a hidden done marker.
 * Only those markers go into the mode's list, in slot order, so list index 0 belongs to Stage_1.
 */
#include "game/templates/AceModeTemplate.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/Text.h"
#include "game/templates/SceneKit.h"
#include "game/ui/AceMode.h"

using engine::Color;
using engine::GameObject;

namespace AceModeTemplate {

namespace {

constexpr float SlotSize = 72.0f;
constexpr float SlotGap = 20.0f;

GameObject* Icon(engine::Transform* parent, const char* name, const char* sprite, float size, Color color) {
    GameObject* g = SceneKit::Panel(parent, name, {0, 0}, {size, size}, {0, 0, 0, 0});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return g;
}

}  // namespace

AceMode* Build(engine::Transform& canvas) {
    auto* mode = GameObject::Create("AceMode", &canvas)->AddComponent<AceMode>();
    // Five slots and four gaps make 5 * 72 + 4 * 20 = 440, so the panel is 700 wide.
    const float rowWidth = Slots * SlotSize + (Slots - 1) * SlotGap;
    GameObject* panel =
        SceneKit::Panel(&canvas, "PanelAce", {0, 365}, {rowWidth + 260, 100}, SceneKit::Palette::Shade);
    SceneKit::Label(panel->transform(), "Caption", "GIRLS", {-(rowWidth / 2) - 60, 0}, {160, 70}, 36);
    for (int i = 0; i < Slots; ++i) {
        // The row sits 70 right of centre to leave room for the caption: centres run from -114 to
        // 254 in steps of 92.
        const float x = 70 - rowWidth / 2 + SlotSize / 2 + i * (SlotSize + SlotGap);
        GameObject* slot = SceneKit::Panel(panel->transform(), "Stage_" + std::to_string(i + 1), {x, 0},
                                           {SlotSize, SlotSize}, {0, 0, 0, 0});
        Icon(slot->transform(), "Ring", "circle", SlotSize, Color::Hex(0xeceff1, 0.85f));
        Icon(slot->transform(), "Inner", "circle", SlotSize - 12, SceneKit::Palette::Track);
        GameObject* number = SceneKit::Label(slot->transform(), "Number", std::to_string(i + 1), {0, 0},
                                             {SlotSize, SlotSize}, 36);
        number->GetComponent<engine::Text>()->SetColor(Color::Hex(0xcfd8dc));
        GameObject* done = Icon(slot->transform(), "Done", "circle", SlotSize - 8, SceneKit::Palette::Green);
        // The tick is a child of the disc, so one SetActive switches both.
        Icon(done->transform(), "Tick", "tick", SlotSize - 26, Color::white());
        done->SetActive(false);
        mode->StageList.emplace_back(done);
    }
    // The component is on its own object, not under the panel, so hiding the panel does not
    // deactivate the mode.
    panel->SetActive(false);
    mode->Panel = panel;
    return mode;
}

}  // namespace AceModeTemplate
