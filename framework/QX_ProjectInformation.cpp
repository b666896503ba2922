#include "framework/QX_ProjectInformation.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

std::shared_ptr<const QX_ProjectInformation> QX_ProjectInformation::Load() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(ResourcePath);
    if (!asset) return nullptr;
    auto info = std::make_shared<QX_ProjectInformation>();
    if (const auto read = engine::json::FromJson(asset->text(), *info); !read) {
        engine::Log::Error("ProjectInformation does not read: " + read.error);
        return nullptr;
    }
    return info;
}

std::string QX_ProjectInformation::GetDisplayVersion() const { return "Ver " + BundleVersion; }

std::string QX_ProjectInformation::GetDisplayBuildVersion() const {
    const char* letter = ServerType == 0 ? "D" : ServerType == 1 ? "Q" : ServerType == 2 ? "L" : "";
    return "Ver " + BundleVersion + "." + std::to_string(BundleCode) + "." + letter;
}
