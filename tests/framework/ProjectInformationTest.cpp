// The build's project information resource.
#include "framework/QX_ProjectInformation.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how the build's project record is filled from two sources with different rights. Load
// reads the JSON text registered as "ProjectInformation" and may set plain fields only;
// ReadBuildSettings takes a separate JSON text that may also set the secrets. A resource that does
// not read gives no record, while a refused settings text leaves the existing record as it was.
// Both fixtures reset the engine's statics around each test and capture the log: the first keeps
// errors only, the second keeps every line so that it can be searched for values that must not
// appear.
class ProjectInformationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        // Set after the reset, and taken out again in TearDown, because the lambda writes into
        // this fixture and must not be called once the fixture is gone.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Statics::ResetAll();
    }
    std::vector<std::string> errors;
};

TEST_F(ProjectInformationTest, ReadsTheResourceByFieldName) {
    // Load takes no argument; it finds the text under this fixed name.
    engine::Resources::RegisterText("ProjectInformation",
                                    R"({"BundleVersion":"1.2.0","BundleCode":35,"IsOBT":true,"ServerType":2})");
    const auto info = QX_ProjectInformation::Load();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->BundleVersion, "1.2.0");
    EXPECT_EQ(info->BundleCode, 35);
    EXPECT_TRUE(info->IsOBT);
    EXPECT_EQ(info->ServerType, 2);
}

TEST_F(ProjectInformationTest, MissingFieldsKeepTheirDefaults) {
    engine::Resources::RegisterText("ProjectInformation", R"({"BundleCode":7})");
    const auto info = QX_ProjectInformation::Load();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->BundleVersion, "0.0.0");
    EXPECT_EQ(info->BundleCode, 7);
    EXPECT_FALSE(info->IsOBT);
    EXPECT_EQ(info->ServerType, 0);
}

TEST_F(ProjectInformationTest, AResourceThatDoesNotReadIsReportedAndGivesNone) {
    // The last text shows that a whole-number field refuses 1.5 and does not cut it to 1. One bad
    // field spoils the entire record, so Load returns null and not a half-filled one.
    for (const char* text : {"not json", R"({"BundleCode":"seven"})", R"({"BundleCode":1.5})"}) {
        // Cleared in each round so that the count of one below belongs to this text alone.
        errors.clear();
        engine::Resources::RegisterText("ProjectInformation", text);
        EXPECT_EQ(QX_ProjectInformation::Load(), nullptr) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

} // namespace

TEST(ProjectInformationText, DisplayVersions) {
    QX_ProjectInformation info;
    info.BundleVersion = "1.2.3";
    info.BundleCode = 45;
    // The server type selects the last letter: 0 gives D, 1 gives Q and 2 gives L. An unknown type
    // such as 7 adds no letter but keeps the dot before it.
    const std::pair<int, const char*> kinds[] = {{0, "Ver 1.2.3.45.D"}, {1, "Ver 1.2.3.45.Q"}, {2, "Ver 1.2.3.45.L"},
                                                 {7, "Ver 1.2.3.45."}};
    for (const auto& [kind, text] : kinds) {
        info.ServerType = kind;
        EXPECT_EQ(info.GetDisplayBuildVersion(), text) << kind;
    }
    // The short form leaves out both the bundle code and the letter for the server type.
    EXPECT_EQ(info.GetDisplayVersion(), "Ver 1.2.3");
    EXPECT_EQ(info.CompanyName, "Velmora");
    EXPECT_EQ(info.ProductName, "Empty ProductName");
}

namespace {

// Every line the engine log takes, at any level.
class BuildSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Statics::ResetAll();
    }
    // Matches any part of a line. The tests use it both ways: names of refused entries must be
    // found, and secret values must not be.
    bool Logged(std::string_view value) const {
        for (const auto& line : lines)
            if (line.find(value) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// The build tooling's settings with their defaults; every secret is empty.
TEST_F(BuildSettingsTest, Defaults) {
    const QX_ProjectInformation info;
    EXPECT_EQ(info.aos.androidBuildSystem, 1);
    EXPECT_TRUE(info.aos.buildAppBundle);
    EXPECT_EQ(info.aos.ScriptingDefineSymbols, "USE_CAMERA_CONTROLLER");
    EXPECT_EQ(info.aos.ScriptingDefineSymbolsDev, "USE_CAMERA_CONTROLLER;QX_LOG");
    EXPECT_EQ(info.aos.TargetSdkVersion, 26);
    EXPECT_EQ(info.ios.ScriptingDefineSymbols, "NO_GPGS");
    EXPECT_EQ(info.ios.ScriptingDefineSymbolsDev, "NO_GPGS;QX_LOG;KV_DEBUG;KV_CHEAT;");
    EXPECT_EQ(info.ios.AppIconSetPath, "Builder/iOS Components/AppIcon.appiconset");
    EXPECT_EQ(info.ios.LaunchImagePath, "Builder/iOS Components/LaunchImage.launchimage");
    EXPECT_EQ(info.ios.EntitlementsPath, "Builder/iOS Components/Entitlements");
    EXPECT_EQ(info.ios.AppControllerPath, "Builder/iOS Components/AppController");
    EXPECT_EQ(info.ios.TargetOSVersionString, "7.0");
    EXPECT_EQ(info.ios.RequiredFrameworkList, (std::vector<std::string>{"StoreKit.framework", "CloudKit.framework"}));
    EXPECT_EQ(info.ios.ReleaseBuildConfig.EntitlementsFileName, "kvd-production.entitlements");
    EXPECT_EQ(info.ios.ReleaseBuildConfig.ProvisioningProfileSpecifier, "kvd_dis");
    EXPECT_EQ(info.ios.DebugBuildConfig.EntitlementsFileName, "kvd-development.entitlements");
    EXPECT_EQ(info.ios.DebugBuildConfig.ProvisioningProfileSpecifier, "kvd_dev");
    // Pointers into info, one for each secret field, ten in all. The list is checked for empty
    // defaults and then for its length.
    const std::string* secrets[] = {&info.aos.keystoreName, &info.aos.keystorePass, &info.aos.keyaliasName,
                                    &info.aos.keyaliasPass, &info.aos.FTPHost,      &info.aos.FTPUserName,
                                    &info.aos.FTPPassword,  &info.ios.DevelopmentTeam,
                                    &info.ios.ReleaseBuildConfig.CodeSignIdentity,
                                    &info.ios.DebugBuildConfig.CodeSignIdentity};
    for (const std::string* secret : secrets) EXPECT_EQ(*secret, "");
    // Ties this list to the class's own table of secrets. An entry added to that table fails here
    // until its field is added above, so its default gets checked too.
    EXPECT_EQ(QX_ProjectInformation::SecretEntries().size(), std::size(secrets));
}

// The resource sets the plain fields of both platforms; a secret in it is
// not taken, and the log names the entry, never the value.
TEST_F(BuildSettingsTest, TheResourceGivesThePlainFieldsAndNeverASecret) {
    // Plain fields and secrets are mixed on purpose, with secrets both directly under a platform
    // and one level deeper, so that the filter is tried at each depth.
    engine::Resources::RegisterText("ProjectInformation", R"({"BundleCode":3,
        "aos":{"TargetSdkVersion":33,"buildAppBundle":false,"keystorePass":"hunter2-store"},
        "ios":{"TargetOSVersionString":"12.0","RequiredFrameworkList":["StoreKit.framework"],
               "DevelopmentTeam":"TEAM-SECRET-9",
               "ReleaseBuildConfig":{"ProvisioningProfileSpecifier":"kvd_dis2","CodeSignIdentity":"iPhone Distribution: X"}}})");
    const auto info = QX_ProjectInformation::Load();
    // A secret in the resource does not make it unreadable; the entry is dropped and the rest
    // still loads.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->aos.TargetSdkVersion, 33);
    EXPECT_FALSE(info->aos.buildAppBundle);
    EXPECT_EQ(info->aos.ScriptingDefineSymbols, "USE_CAMERA_CONTROLLER") << "absent: its default";
    EXPECT_EQ(info->ios.TargetOSVersionString, "12.0");
    // The list from the resource replaces the default one of two frameworks; it is not appended to
    // it.
    EXPECT_EQ(info->ios.RequiredFrameworkList, std::vector<std::string>{"StoreKit.framework"});
    EXPECT_EQ(info->ios.ReleaseBuildConfig.ProvisioningProfileSpecifier, "kvd_dis2");
    // A nested object that gives only some fields leaves the others at their defaults, so it is
    // merged and not replaced as a whole.
    EXPECT_EQ(info->ios.ReleaseBuildConfig.EntitlementsFileName, "kvd-production.entitlements");
    EXPECT_EQ(info->aos.keystorePass, "");
    EXPECT_EQ(info->ios.DevelopmentTeam, "");
    EXPECT_EQ(info->ios.ReleaseBuildConfig.CodeSignIdentity, "");
    // Entries are named by their full dotted path, which tells a maintainer where in the resource
    // to look without showing the value.
    EXPECT_TRUE(Logged("aos.keystorePass"));
    EXPECT_TRUE(Logged("ios.DevelopmentTeam"));
    EXPECT_TRUE(Logged("ios.ReleaseBuildConfig.CodeSignIdentity"));
    for (const char* value : {"hunter2-store", "TEAM-SECRET-9", "iPhone Distribution: X"}) EXPECT_FALSE(Logged(value)) << value;
    // Nor does the record written back out hold one.
    EXPECT_EQ(engine::json::ToJson(*info).find("keystorePass"), std::string::npos);
}

// The build settings file fills the secrets; a bad file changes nothing and
// its error names the entry, never a value.
TEST_F(BuildSettingsTest, TheBuildSettingsFileFillsTheSecrets) {
    QX_ProjectInformation info;
    std::string error;
    // An assertion and not an expectation, because the cases further down start from the values
    // read here.
    ASSERT_TRUE(info.ReadBuildSettings(R"({
        "aos":{"keystoreName":"rivercast.keystore","keystorePass":"store-pw-1","keyaliasName":"release",
               "keyaliasPass":"alias-pw-2","FTPHost":"ftp.example.invalid","FTPUserName":"uploader","FTPPassword":"ftp-pw-3"},
        "ios":{"DevelopmentTeam":"TEAM123","ReleaseBuildConfig":{"CodeSignIdentity":"iPhone Distribution"},
               "DebugBuildConfig":{"CodeSignIdentity":"iPhone Developer"}}})",
                                       error))
        << error;
    EXPECT_EQ(info.aos.keystoreName, "rivercast.keystore");
    EXPECT_EQ(info.aos.keystorePass, "store-pw-1");
    EXPECT_EQ(info.aos.keyaliasName, "release");
    EXPECT_EQ(info.aos.keyaliasPass, "alias-pw-2");
    EXPECT_EQ(info.aos.FTPHost, "ftp.example.invalid");
    EXPECT_EQ(info.aos.FTPUserName, "uploader");
    EXPECT_EQ(info.aos.FTPPassword, "ftp-pw-3");
    EXPECT_EQ(info.ios.DevelopmentTeam, "TEAM123");
    EXPECT_EQ(info.ios.ReleaseBuildConfig.CodeSignIdentity, "iPhone Distribution");
    EXPECT_EQ(info.ios.DebugBuildConfig.CodeSignIdentity, "iPhone Developer");
    EXPECT_EQ(info.ios.ReleaseBuildConfig.ProvisioningProfileSpecifier, "kvd_dis") << "the plain fields stay";
    // The secret is filled in this record, so its absence shows that writing out skips the field
    // itself and not merely an empty value.
    EXPECT_EQ(engine::json::ToJson(info).find("store-pw-1"), std::string::npos);

    struct Case {
        const char* text;
        // A piece that the error must contain: the dotted path of the offending entry, or a word
        // for the kind of fault when the text as a whole is wrong.
        const char* named;
    };
    // Each text carries a password next to, or inside, its fault. In turn: text for a number, a
    // number for text, a dotted key in place of nested objects, an unknown key, an array instead
    // of an object, and JSON cut short.
    const Case cases[] = {
        {R"({"aos":{"keystorePass":"other-pw-7","TargetSdkVersion":"30"}})", "aos.TargetSdkVersion"},
        {R"({"aos":{"keystorePass":"other-pw-7","FTPPassword":42}})", "aos.FTPPassword"},
        {R"({"aos.keystorePass":"other-pw-7"})", "aos.keystorePass"},
        {R"({"ios":{"ReleaseBuildConfig":{"CodeSignIdentity":"other-pw-7","Extra":"x"}}})",
         "ios.ReleaseBuildConfig.Extra"},
        {R"(["other-pw-7"])", "object"},
        {R"({"aos":{"keystorePass":"other-pw-7")", "JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case works on its own copy of the filled record, so a change made by one text
        // could not hide in or disturb the next.
        QX_ProjectInformation bad = info;
        error.clear();
        EXPECT_FALSE(bad.ReadBuildSettings(c.text, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find("other-pw-7"), std::string::npos) << error;
        // In the first two cases the password stands before the faulty field. A reader that stored
        // values as it went would already have overwritten this one, so the whole text has to be
        // checked before anything is applied.
        EXPECT_EQ(bad.aos.keystorePass, "store-pw-1") << "nothing changed";
        EXPECT_EQ(bad.ios.ReleaseBuildConfig.CodeSignIdentity, "iPhone Distribution");
    }
    error.clear();
    EXPECT_FALSE(info.LoadBuildSettings("/nonexistent/build-settings.json", error));
    // For a file that cannot be read, the error gives its path, since there is no entry to name.
    EXPECT_NE(error.find("/nonexistent/build-settings.json"), std::string::npos);
    // Sweeps the whole log of the test, at all levels, for values that were accepted as well as
    // the one that was refused.
    for (const char* value : {"store-pw-1", "alias-pw-2", "ftp-pw-3", "TEAM123", "other-pw-7"})
        EXPECT_FALSE(Logged(value)) << value;
}

} // namespace
