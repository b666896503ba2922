// The consent list and the nickname rules.
#include "engine/Device.h"
#include "engine/SceneManager.h"
#include "framework/QX_PlayerPrefs.h"
#include "lobby/GDPRManager.h"
#include "lobby/Popup_InputNickName.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using Rivercast::GDPRManager;
using Rivercast::Popup_InputNickName;

TEST(ConsentList, TheThirtyOneCodesInAnyCase) {
    for (const char* code : {"GR", "DE", "de", "Gb", "IS", "NO", "LI", "FI", "HU", "it"})
        EXPECT_TRUE(GDPRManager::LocalCheckEU(code)) << code;
    for (const char* code : {"", "KR", "US", "CH", "EU", "MAX", "D", "DEU", " DE", "DE "})
        EXPECT_FALSE(GDPRManager::LocalCheckEU(code)) << code;
}

class ConsentSceneTest : public lobby_test::LobbyTest {
protected:
    GDPRManager* Enter() {
        auto* gdpr = engine::GameObject::Create("GDPR")->AddComponent<GDPRManager>();
        gdpr->_PrivacyPolicy = engine::GameObject::Create("_PrivacyPolicy");
        gdpr->_PrivacyPolicy->SetActive(false);
        pump.Frame();
        return gdpr;
    }
};

TEST_F(ConsentSceneTest, OutsideTheListTheAgreementIsStoredAndTheTitleOpens) {
    for (const char* country : {"", "kr"}) {
        QX_PlayerPrefs::DeleteKey(GDPRManager::kAgreeKey);
        engine::Device::SetNetworkCountryCode(country);
        GDPRManager* gdpr = Enter();
        EXPECT_FALSE(gdpr->_PrivacyPolicy->activeSelf()) << country;
        EXPECT_TRUE(GDPRManager::LoadAgree()) << country;
        ASSERT_TRUE(pump.Until([] { return engine::SceneManager::GetActiveScene().name() == "Title"; }, 200)) << country;
    }
}

TEST_F(ConsentSceneTest, InTheListThePanelWaitsUntilTheFirstAgreement) {
    engine::Device::SetNetworkCountryCode("de");
    GDPRManager* gdpr = Enter();
    EXPECT_TRUE(gdpr->_PrivacyPolicy->activeSelf());
    EXPECT_FALSE(GDPRManager::LoadAgree());
    pump.Frames(30);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "Title");
    gdpr->OnReadAndAgree();
    EXPECT_TRUE(GDPRManager::LoadAgree());
    ASSERT_TRUE(pump.Until([] { return engine::SceneManager::GetActiveScene().name() == "Title"; }, 200));

    GDPRManager* again = Enter();
    EXPECT_FALSE(again->_PrivacyPolicy->activeSelf()) << "who agreed once never sees the panel again";
}

class NicknameRulesTest : public lobby_test::LobbyTest {};

TEST_F(NicknameRulesTest, LengthLoneHangulLettersAndRefusedCharacters) {
    struct Case {
        const char* name;
        bool passes;
    } cases[] = {
        {"a", false},
        {"ab", true},
        {"abcdefghijkl", true},
        {"abcdefghijklm", false},
        {"abc def 12", true},
        {"낚시왕", true},
        {"낚시ㄱ", false},
        {"fish_king", false},
        {"fish.king", false},
        {"fish@home", false},
        {"a€b", false},
        {"fisher«", false},
        {"Ünlü Balıkçı", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!Popup_InputNickName::RefusalOf(c.name).has_value(), c.passes) << c.name;
}

} // namespace
