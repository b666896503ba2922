#pragma once
// The build's project information: the company and product names, the
// application id, the version name and build code the build ships with, its
// server kind and open-beta flag. It is the text resource
// "ProjectInformation" (a JSON object with these fields by name; an absent
// one keeps its default); the content update forms its version folder from
// it and the title and option screens show its version text.
//
// The build tooling's platform settings (signing keystore and its
// passwords, upload host and account, signing identities) are no part of
// it: secrets of the build machine never ship with the application.
#include "engine/Json.h"

#include <memory>
#include <string>

class QX_ProjectInformation {
public:
    // The resource's path.
    inline static const std::string ResourcePath = "ProjectInformation";

    std::string CompanyName = "Velmora";
    std::string ProductName = "Empty ProductName";
    // A placeholder id; the build's resource gives the real one.
    std::string ApplicationIdentifier = "com.velmora.rivercast";
    std::string BundleVersion = "0.0.0";
    int BundleCode = 1;
    bool IsOBT = false;
    // 0 development, 1 test, 2 live.
    int ServerType = 0;

    // The build's resource, or null when the build has none. A resource that
    // does not read as this record is reported to the engine log as an error
    // and also gives null.
    static std::shared_ptr<const QX_ProjectInformation> Load();

    // "Ver {version}".
    std::string GetDisplayVersion() const;
    // "Ver {version}.{code}.{kind letter}": D, Q or L for 0, 1, 2, nothing for another kind.
    std::string GetDisplayBuildVersion() const;
    const std::string& GetBundleVersion() const { return BundleVersion; }
    int GetVersionCode() const { return BundleCode; }
};

RC_JSON_FIELDS(QX_ProjectInformation, CompanyName, ProductName, ApplicationIdentifier, BundleVersion, BundleCode, IsOBT,
               ServerType);
