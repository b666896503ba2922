// The consent list and the nickname rules.
#include "engine/Device.h"
#include "engine/SceneManager.h"
#include "framework/QX_PlayerPrefs.h"
#include "startup/GDPRManager.h"
#include "common/Popup_InputNickName.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using Rivercast::GDPRManager;
using Rivercast::Popup_InputNickName;

// Checks two gates a new player passes: the consent list with its panel, and the nickname rules.
// The list is tested as a plain function first, then through a GDPRManager in a scene, where the
// country code and the stored agreement decide between showing the panel and going on to "Title".
// Codes match whole and untrimmed, so "DEU" and " DE" fail. Nicknames go straight to RefusalOf,
// which returns a text for a refused name and nothing for an accepted one.
TEST(ConsentList, TheThirtyOneCodesInAnyCase) {
    for (const char* code : {"GR", "DE", "de", "Gb", "IS", "NO", "LI", "FI", "HU", "it"})
        EXPECT_TRUE(GDPRManager::LocalCheckEU(code)) << code;
    for (const char* code : {"", "KR", "US", "CH", "EU", "MAX", "D", "DEU", " DE", "DE "})
        EXPECT_FALSE(GDPRManager::LocalCheckEU(code)) << code;
}

class ConsentSceneTest : public lobby_test::LobbyTest {
protected:
    // The panel is wired and hidden before the first frame runs, so if it is active afterwards,
    // the manager switched it on.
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
        // Without this the second country would find the agreement stored by the first, and
        // LoadAgree would prove nothing.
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
    // Frames passing alone must not let the player through; the title may follow only from
    // OnReadAndAgree.
    pump.Frames(30);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "Title");
    gdpr->OnReadAndAgree();
    EXPECT_TRUE(GDPRManager::LoadAgree());
    ASSERT_TRUE(pump.Until([] { return engine::SceneManager::GetActiveScene().name() == "Title"; }, 200));

    // The country is still "de", so it is the stored agreement that keeps the panel shut for this
    // new manager.
    GDPRManager* again = Enter();
    EXPECT_FALSE(again->_PrivacyPolicy->activeSelf()) << "who agreed once never sees the panel again";
}

class NicknameRulesTest : public lobby_test::LobbyTest {};

TEST_F(NicknameRulesTest, LengthLoneHangulLettersAndRefusedCharacters) {
    // Accepted lengths run from 2 to 12 text units: "ab" and the 12 letters pass, 13 fail. "Ünlü
    // Balıkçı" is 12 units but 17 bytes in UTF-8, so counting bytes would wrongly refuse it.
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

TEST_F(NicknameRulesTest, EachRefusedCharacterAndTextUnitsOutsideTheBasicPlane) {
    // The text for a bad character serves as the yardstick below, so that a refusal for length
    // cannot pass for one.
    const std::string notAllowed = Popup_InputNickName::RefusalOf("ab_").value_or("");
    ASSERT_FALSE(notAllowed.empty());
    const char* refused[] = {"\\", "|", "~", "`", "@", ",", "!", "#", "$", "%", "&", "*", "+", "/", "(", ")",
                             "=", "?", "»", "«", "£", "§", "€", "{", "}", ".", "-", ";", "'", "<", ">", "_"};
    ASSERT_EQ(std::size(refused), 32u);
    // Each probe is five units long, well inside the length limits, so the character in the middle
    // alone decides.
    for (const char* c : refused) EXPECT_EQ(Popup_InputNickName::RefusalOf(std::string("ab") + c + "cd"), notAllowed) << c;
    // Punctuation is not refused as a class: these neighbours of the refused characters are
    // accepted.
    for (const char* c : {"^", "[", "]", ":", "\"", "°"}) EXPECT_FALSE(Popup_InputNickName::RefusalOf(std::string("ab") + c + "cd")) << c;

    // A character outside the basic plane counts two text units.
    EXPECT_FALSE(Popup_InputNickName::RefusalOf("🎣"));                   // 2 units: long enough
    EXPECT_FALSE(Popup_InputNickName::RefusalOf("🎣🎣🎣🎣🎣🎣"));           // 12 units
    EXPECT_TRUE(Popup_InputNickName::RefusalOf("🎣🎣🎣🎣🎣🎣a").has_value()); // 13 units: too long
    // Hangul: a compatibility letter is refused, a syllable (or a conjoining jamo) is not.
    EXPECT_EQ(Popup_InputNickName::RefusalOf("ㅎㅎ"), notAllowed);
    EXPECT_EQ(Popup_InputNickName::RefusalOf("한ㆎ"), notAllowed); // U+318E, the block's last letter
    EXPECT_FALSE(Popup_InputNickName::RefusalOf("한글"));
    EXPECT_FALSE(Popup_InputNickName::RefusalOf("한\u3190")); // U+3190, just past the block
}

} // namespace
