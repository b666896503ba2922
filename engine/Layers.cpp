/*
 * Keeps one table of layer names, shared by the functions that look names up, change them and turn
 * them into bit masks. The table starts with the built-in names, and a callback registered on
 * first use puts them back.
 */
#include "engine/Layers.h"

#include <array>

#include "engine/Statics.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> BuiltIn() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = BuiltIn();
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] { names = BuiltIn(); });
    }
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold "", so without this check an empty name would match layer 3, the first
    // one BuiltIn leaves unnamed.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

unsigned LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // Bits are joined with OR, so a repeated name changes nothing: "Default" and "Water" give 1 |
    // 16 = 17.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace engine
