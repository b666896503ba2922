// Texts by key and category for the current language, from the bundled text
// content; the first language choice of the application object.
#include "framework/screens/QX_Localization.h"

#include "data/TableExtension.h"
#include "engine/Device.h"
#include "engine/LocalizationStore.h"
#include "engine/Resources.h"
#include "framework/QX_AppLanguage.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "tests/framework/screens/ScreensFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Skerry::QX_Localization;
using Skerry::eTextCategory;
using Language = Skerry::QX_Enum::eLanguage;

// The environment variable wins over the path built into the test program. getenv returns null
// when it is unset, and a path cannot be made from null, hence the check.
std::filesystem::path ContentFolder() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : RC_SOURCE_DIR_DEFAULT) / "content";
}

class LocalizationTest : public screens_test::ScreensTest {
protected:
    // The old folder is read in the initializer, before the body replaces it. Doing this in the
    // constructor puts the new folder in place before SetUp runs.
    LocalizationTest() : previous(engine::Resources::contentFolder()) {
        engine::Resources::SetContentFolder(ContentFolder());
    }
    // The folder is shared by the whole process, so it is put back here, which also happens when a
    // test stops early at a failed ASSERT.
    ~LocalizationTest() override { engine::Resources::SetContentFolder(previous); }
    // Asked for on each call instead of being kept by the fixture, so a test can read table names
    // before it first touches the localization.
    QX_Localization& L() { return QX_Localization::Instance(); }
    std::filesystem::path previous;
};

TEST_F(LocalizationTest, TextsComeFromTheBundledContentOfTheCurrentLanguage) {
    L().Init();
    EXPECT_EQ(L().GetCurrentLanguage(), "English");
    EXPECT_EQ(L().GetTextCommon("Common_Ok"), "Ok");
    EXPECT_EQ(L().GetText("Update_Go_Market", eTextCategory::Update),
              "A new version of the game is out. Update it from the store.");
    // The category may be given as the enum or by its name; both reach the same text.
    EXPECT_EQ(L().GetText("Update_Go_Market", "Update"), "A new version of the game is out. Update it from the store.");
    EXPECT_EQ(L().GetProtocolResult(401), "Please sign in again.");
    // The {0} comes back unfilled, so putting the number in is left to the caller.
    EXPECT_EQ(L().GetPartnerFishingEffectName(1), "Fishing effect: catch +{0}%");
    EXPECT_EQ(L().GetFishbowlName(1), "Fish bowl 1");
    EXPECT_EQ(L().GetAbilityName(Skerry::QX_Enum::eAbilityType::Atk), "Attack");
    // The category is part of the key: the same key elsewhere is another text.
    EXPECT_EQ(L().GetText("Common_Ok", eTextCategory::Popup), "Common_Ok");
}

TEST_F(LocalizationTest, ALineBreakWrittenAsBackslashNBecomesTwoLines) {
    // The stored text holds a backslash and the letter n, two characters, at each break. GetText()
    // turns both into real line breaks, the one at the very end included.
    engine::LocalizationStore::SetTranslation("English", "Popup/Two_Lines", "first\\nsecond\\n");
    EXPECT_EQ(L().GetText("Two_Lines", eTextCategory::Popup), "first\nsecond\n");
}

TEST_F(LocalizationTest, AnotherLanguageFallsBackToEnglishThenToTheKey) {
    // Only this one Japanese text is set, so result 401 has to come from English, and 123456,
    // which neither language has, comes back as its key.
    engine::LocalizationStore::SetTranslation("Japanese", "Common/Common_Ok", "はい");
    L().SetCurrentLanguage(Skerry::QX_Define::aLanguage[3]);
    EXPECT_EQ(L().GetCurrentLanguage(), "Japanese");
    EXPECT_EQ(L().GetTextCommon("Common_Ok"), "はい");
    EXPECT_EQ(L().GetProtocolResult(401), "Please sign in again."); // Japanese lacks it
    EXPECT_EQ(L().GetProtocolResult(123456), "ProtocolResult_123456");
}

TEST_F(LocalizationTest, TableRowNamesReadTheLocalizationOnceItStarts) {
    tb_Stage stage;
    stage.Index = 1;
    // This has to be read before L() is first used, since the point is what a row is called while
    // the localization has not started. Index 1 gives the key tb_Stage_name_1.
    const std::string before = TableExtension::GetName(stage);
    EXPECT_EQ(before, "tb_Stage_name_1"); // not started: the key
    engine::LocalizationStore::SetTranslation("English", "tb_Stage/tb_Stage_name_1", "Training\\nPond");
    L().Init();
    EXPECT_EQ(TableExtension::GetName(stage), "Training\nPond");
}

TEST_F(LocalizationTest, AMalformedLineIsReportedAndTheOthersRead) {
    engine::Resources::RegisterText("Localization/German", "Key\tText\nCommon/Common_Ok\tJa\nbroken line\r\n\nCommon/Common_No\tNein\r\n");
    L().SetCurrentLanguage("German");
    EXPECT_EQ(L().GetTextCommon("Common_Ok"), "Ja");
    EXPECT_EQ(L().GetTextCommon("Common_No"), "Nein");
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Localization/German: line 3"));
}

// One row: what is saved and what the device reports going in, then the language index and country
// code expected to come out.
struct FirstStart {
    const char* what;
    int saved; // -1: nothing saved
    engine::SystemLanguage device;
    const char* country;
    int chosen;
    const char* countryAfter;
};

class LanguageChoiceTest : public LocalizationTest, public ::testing::WithParamInterface<FirstStart> {};

TEST_P(LanguageChoiceTest, FirstStartFollowsTheDeviceAndTheCountryAndIsSaved) {
    const FirstStart& c = GetParam();
    // Zero is a real choice, Korean, so only a negative number means that nothing is saved.
    if (c.saved >= 0) Skerry::QX_AppLanguage::SaveLanguage(c.saved);
    engine::Device::SetSystemLanguage(c.device);
    engine::Device::SetNetworkCountryCode(c.country);
    // Korean has index 0, so a missing value read as 0 would pass for Korean. Rows with a saved
    // language skip the question.
    EXPECT_FALSE(c.saved < 0 && Skerry::QX_AppLanguage::IsKorean()); // nothing saved is not Korean
    std::string countryCode;
    EXPECT_EQ(Skerry::QX_AppLanguage::ChooseLanguage(countryCode), c.chosen) << c.what;
    // The choice must also have been stored, so that a later start finds it.
    EXPECT_EQ(Skerry::QX_AppLanguage::LoadLanguage(), c.chosen) << c.what;
    EXPECT_EQ(countryCode, c.countryAfter) << c.what;
}

// The rows show the order of the rules. A saved language wins: 3 stays 3 on a Korean device in
// "id". Next comes the country: "id" gives 6 even on a Korean device, but "ID" does not match and
// the English device gets 1. Last comes the device language, where Spanish and Chinese without a
// script end at 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(FirstStart{"Korean device in Indonesia", -1, engine::SystemLanguage::Korean, "id", 6, "id"},
                      FirstStart{"Spanish device", -1, engine::SystemLanguage::Spanish, "es", 1, "es"},
                      FirstStart{"Chinese without a script", -1, engine::SystemLanguage::Chinese, "", 1, ""},
                      FirstStart{"traditional Chinese", -1, engine::SystemLanguage::ChineseTraditional, "tw", 2, "tw"},
                      FirstStart{"simplified Chinese", -1, engine::SystemLanguage::ChineseSimplified, "cn", 7, "cn"},
                      FirstStart{"French", -1, engine::SystemLanguage::French, "fr", 4, "fr"},
                      FirstStart{"German", -1, engine::SystemLanguage::German, "de", 5, "de"},
                      FirstStart{"Japanese", -1, engine::SystemLanguage::Japanese, "jp", 3, "jp"},
                      FirstStart{"Korean", -1, engine::SystemLanguage::Korean, "kr", 0, "kr"},
                      FirstStart{"\"ID\" is not \"id\"", -1, engine::SystemLanguage::English, "ID", 1, "ID"},
                      FirstStart{"saved Japanese on a Korean device", 3, engine::SystemLanguage::Korean, "id", 3, ""}));

} // namespace
