#pragma once
// The build's project information: the version name and build code the
// build ships with, its server kind and open-beta flag. It is the text
// resource "ProjectInformation" (a JSON object with these fields by name);
// the content update forms its version folder from it.
#include "engine/Json.h"

#include <memory>
#include <string>

class QX_ProjectInformation {
public:
    // The resource's path.
    inline static const std::string ResourcePath = "ProjectInformation";

    std::string BundleVersion = "0.0.0";
    int BundleCode = 1;
    bool IsOBT = false;
    // 0 development, 1 test, 2 live.
    int ServerType = 0;

    // The build's resource, or null when the build has none. A resource that
    // does not read as this record is reported to the engine log as an error
    // and also gives null.
    static std::shared_ptr<const QX_ProjectInformation> Load();
};

RC_JSON_FIELDS(QX_ProjectInformation, BundleVersion, BundleCode, IsOBT, ServerType);
