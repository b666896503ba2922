// The build's project information resource.
#include "framework/QX_ProjectInformation.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ProjectInformationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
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
    for (const char* text : {"not json", R"({"BundleCode":"seven"})", R"({"BundleCode":1.5})"}) {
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
    const std::pair<int, const char*> kinds[] = {{0, "Ver 1.2.3.45.D"}, {1, "Ver 1.2.3.45.Q"}, {2, "Ver 1.2.3.45.L"},
                                                 {7, "Ver 1.2.3.45."}};
    for (const auto& [kind, text] : kinds) {
        info.ServerType = kind;
        EXPECT_EQ(info.GetDisplayBuildVersion(), text) << kind;
    }
    EXPECT_EQ(info.GetDisplayVersion(), "Ver 1.2.3");
    EXPECT_EQ(info.CompanyName, "Velmora");
    EXPECT_EQ(info.ProductName, "Empty ProductName");
}
