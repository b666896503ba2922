#pragma once
// Materials shipped as resources, by path: registered by the content and
// handed out as copies, so that whoever loads one may change it freely.
// Registrations are part of the world (renewed by Statics::ResetAll).
#include <memory>
#include <string>

#include "engine/motion/MeshRenderer.h"

namespace engine {

class MaterialLibrary {
public:
    static void Register(const std::string& path, Material material);
    // A copy of the registered material; null when none is registered.
    static std::shared_ptr<Material> Load(const std::string& path);
};

} // namespace engine
