/*
 * Translates between layer names and numbers through one table of 32 strings, built on first use,
 * where an empty string marks an unnamed layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, LayerMask::Count>& Names() {
    static std::array<std::string, LayerMask::Count> names = [] {
        std::array<std::string, LayerMask::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match one, slot 3
    // in the starting table.
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (names[i] == name)
            return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < Count ? Names()[layer] : empty;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < Count)
        Names()[layer] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // "Water" and "UI" give bits 4 and 5, so the mask is 16 | 32 = 48.
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0)
            mask |= 1u << layer;
    return LayerMask(mask);
}

}  // namespace engine
