#pragma once
// Object layers (0 to 31) by name, and masks of them. The engine's own
// layers are "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4
// and "UI" 5; a game names the others it uses with SetLayerName.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    // Every layer but "Ignore Raycast": what a raycast tests unless told.
    static constexpr unsigned kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);
    static constexpr unsigned kAllLayers = ~0u;

    // The layer's number; -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The layer's name; "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // Names a layer (an empty name clears it); a layer out of range is ignored.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(unsigned mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (mask & (1u << layer)) != 0;
    }
};

} // namespace engine
