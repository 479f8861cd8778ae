#pragma once
// The 32 object layers by name, and masks over them (bit n stands for layer n). Names are shared by
// the whole program; the first few are the ones scenes assume.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int Count = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t value) : _value(value) {}
    constexpr operator uint32_t() const { return _value; }
    constexpr uint32_t value() const { return _value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < Count && (_value >> layer) & 1u; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    // Names a layer (game set-up); an empty name frees it.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

private:
    uint32_t _value = 0;
};

}  // namespace engine
