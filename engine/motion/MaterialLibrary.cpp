/*
 * Keeps named template materials in one map, and every load hands out a fresh copy of the entry.
 */
#include "engine/motion/MaterialLibrary.h"

#include <map>

#include "engine/Statics.h"

namespace engine {

namespace {
std::map<std::string, Material>& Registry() {
    static std::map<std::string, Material> registry;
    static const bool registered = [] {
        // The callback fetches the map again when it runs, so a reset empties the registry but
        // keeps this one-time registration.
        Statics::Register([] { Registry().clear(); });
        return true;
    }();
    (void)registered;
    return registry;
}
} // namespace

void MaterialLibrary::Register(const std::string& path, Material material) { Registry()[path] = std::move(material); }

std::shared_ptr<Material> MaterialLibrary::Load(const std::string& path) {
    const auto& registry = Registry();
    const auto found = registry.find(path);
    return found == registry.end() ? nullptr : std::make_shared<Material>(found->second);
}

} // namespace engine
