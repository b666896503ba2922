#pragma once
// The build's project information: the company and product names, the
// application id, the version name and build code the build ships with, its
// server kind and open-beta flag, and the build tooling's per-platform
// settings (Android `aos`, iOS `ios`). It is the text resource
// "ProjectInformation" (a JSON object with these fields by name; an absent
// one keeps its default); the content update forms its version folder from
// it and the title and option screens show its version text.
//
// The signing keystore and its passwords, the upload host and account, the
// developer team and the signing identities are secrets of the build
// machine: they are never read from the shipped resource (one found there is
// ignored, and named in the log without its value) and come only from the
// build settings file (docs/settings.md), read by ReadBuildSettings. No
// error, log line or JSON made from this record holds their values.
#include "engine/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An iOS build configuration: its entitlements file, provisioning profile
// and signing identity (a setting).
struct BuildConfig {
    std::string EntitlementsFileName;
    std::string ProvisioningProfileSpecifier;
    std::string CodeSignIdentity; // a setting

    BuildConfig() = default;
    BuildConfig(std::string entitlementsFileName, std::string provisioningProfileSpecifier, std::string codeSignIdentity)
        : EntitlementsFileName(std::move(entitlementsFileName)),
          ProvisioningProfileSpecifier(std::move(provisioningProfileSpecifier)),
          CodeSignIdentity(std::move(codeSignIdentity)) {}
};

// The Android build's settings, read by the build tooling only.
struct AndroidProjectInfo {
    int androidBuildSystem = 1;
    bool buildAppBundle = true;
    std::string ScriptingDefineSymbols = "USE_CAMERA_CONTROLLER";
    std::string ScriptingDefineSymbolsDev = "USE_CAMERA_CONTROLLER;QX_LOG";
    // The signing keystore and its passwords: settings.
    std::string keystoreName;
    std::string keystorePass;
    std::string keyaliasName;
    std::string keyaliasPass;
    int TargetSdkVersion = 26;
    // The upload target of release builds: settings.
    std::string FTPHost;
    std::string FTPUserName;
    std::string FTPPassword;
};

// The iOS build's settings, read by the build tooling only.
struct iOSProjectInfo {
    std::string ScriptingDefineSymbols = "NO_GPGS";
    std::string ScriptingDefineSymbolsDev = "NO_GPGS;QX_LOG;KV_DEBUG;KV_CHEAT;";
    std::string AppIconSetPath = "Builder/iOS Components/AppIcon.appiconset";
    std::string LaunchImagePath = "Builder/iOS Components/LaunchImage.launchimage";
    std::string EntitlementsPath = "Builder/iOS Components/Entitlements";
    std::string AppControllerPath = "Builder/iOS Components/AppController";
    std::string DevelopmentTeam; // the developer team id: a setting
    std::string TargetOSVersionString = "7.0";
    std::vector<std::string> RequiredFrameworkList{"StoreKit.framework", "CloudKit.framework"};
    BuildConfig ReleaseBuildConfig{"kvd-production.entitlements", "kvd_dis", ""};
    BuildConfig DebugBuildConfig{"kvd-development.entitlements", "kvd_dev", ""};
};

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
    iOSProjectInfo ios;
    AndroidProjectInfo aos;

    // The build's resource, or null when the build has none. A resource that
    // does not read as this record is reported to the engine log as an error
    // and also gives null.
    static std::shared_ptr<const QX_ProjectInformation> Load();

    // The secrets' entries of the build settings file, as "aos.keystorePass"
    // and "ios.ReleaseBuildConfig.CodeSignIdentity".
    static const std::vector<std::string>& SecretEntries();
    // Fills the secrets from the build settings file's text: a JSON object
    // with the objects "aos" and "ios" holding the secrets' entries, each
    // optional and a text. False, nothing changed, with `error` naming the
    // first bad or unknown entry (never a value).
    bool ReadBuildSettings(std::string_view text, std::string& error);
    // The same from the file at `path` (its error also names the file).
    bool LoadBuildSettings(const std::string& path, std::string& error);

    // "Ver {version}".
    std::string GetDisplayVersion() const;
    // "Ver {version}.{code}.{kind letter}": D, Q or L for 0, 1, 2, nothing for another kind.
    std::string GetDisplayBuildVersion() const;
    const std::string& GetBundleVersion() const { return BundleVersion; }
    int GetVersionCode() const { return BundleCode; }

private:
    std::string* SecretField(std::string_view entry);
};

// The shipped resource's fields: the secrets are left out on purpose.
RC_JSON_FIELDS(BuildConfig, EntitlementsFileName, ProvisioningProfileSpecifier);
RC_JSON_FIELDS(AndroidProjectInfo, androidBuildSystem, buildAppBundle, ScriptingDefineSymbols, ScriptingDefineSymbolsDev,
               TargetSdkVersion);
RC_JSON_FIELDS(iOSProjectInfo, ScriptingDefineSymbols, ScriptingDefineSymbolsDev, AppIconSetPath, LaunchImagePath,
               EntitlementsPath, AppControllerPath, TargetOSVersionString, RequiredFrameworkList, ReleaseBuildConfig,
               DebugBuildConfig);
RC_JSON_FIELDS(QX_ProjectInformation, CompanyName, ProductName, ApplicationIdentifier, BundleVersion, BundleCode, IsOBT,
               ServerType, ios, aos);
