// The option popup over the stored settings: a fresh install, a restart
// after changes, the push notice of Korean players, the consent-list button,
// a linked account, the language list and the support popup.
#include <string>
#include <vector>

#include "data/tables/tb_Pool.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/LocalizationStore.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/QX_AppLanguage.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/QX_Platform.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "lobby/CsViewController.h"
#include "lobby/CustomTapButton.h"
#include "lobby/OptionViewController.h"
#include "lobby/Popup_LanguageViewController.h"
#include "platform/PlatformService.h"
#include "platform/QX_SystemInformation.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Skerry::QX_Define;
using Skerry::QX_Enum;

// Drives the real option popup and the popups it opens, from stored preferences to visible
// widgets. Screens registers the templates and pool rows and starts the application; Open pushes
// the popup and returns its controller. Tests then press buttons and compare widgets, preferences
// and headless device services. Restart repeats the setup over the same preferences file, so what
// survives it was really stored. Views belong to one run of the engine, so a pointer taken before
// Restart must be replaced by a new Open.
class OptionScreensTest : public lobby_test::LobbyTest {
protected:
    // The base constructor has already opened the preferences and installed the services, which
    // starting the application here builds on.
    OptionScreensTest() { Screens(); }

    void Screens() {
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        OptionViewController::RegisterTemplate();
        Popup_LanguageViewController::RegisterTemplate();
        CsViewController::RegisterTemplate();
        // AddPopupRows numbers its rows from the table's size, so emptying it first makes them
        // start at 1 again, also after a restart.
        tb_Pool::Manager.Clear();
        AddPopupRows({"Popup", "Popup_2did", "Popup_Lobby", "Popup_Option", "Popup_Language", "Popup_Cs"});
        StartApp();
    }
    // A new process on the same preferences file.
    void Restart() {
        // The file is closed before the engine goes and opened again after, so settings have to
        // travel through it.
        engine::PlayerPrefs::Close();
        // A new pump renews the engine and its statics. The content folder, view models, services
        // and screens set up before are therefore all put back below.
        pump = testing::FramePump();
        engine::PlayerPrefs::Open(prefsFile);
        engine::Resources::SetContentFolder(lobby_test::SourceRoot() / "content");
        CatchLog();
        InstallViewModels();
        Rivercast::AppServices::Install();
        Screens();
    }
    // Runs before the base destructor, and leaves no popup rows in the static table for tests that
    // follow.
    ~OptionScreensTest() override { tb_Pool::Manager.Clear(); }

    OptionViewController* Open() {
        // The popup gets two frames to come up before it is looked for. The result can be null, so
        // callers assert it before use.
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
        pump.Frames(2);
        return FlowNavigationHelper::GetPopupViewController<OptionViewController>(ePopupUi::Popup_Option);
    }
    // Finds a button group by the name of its game object; null if the popup has none by that
    // name.
    static CustomTapButton* Group(OptionViewController& view, const char* name) {
        for (const auto& group : view.tapButtons)
            if (group && group->gameObject().name() == name) return group.get();
        return nullptr;
    }
    // The enum's value is the position in the popup's button list, so the two orders have to stay
    // the same.
    static engine::Button* Service(OptionViewController& view, OptionViewController::eOptButtons which) {
        return view.buttons[static_cast<std::size_t>(which)].get();
    }
    // The selected position of each group, in music, sound, push, vibration order.
    static std::vector<int> Selected(OptionViewController& view) {
        std::vector<int> out;
        for (const char* name : {"SetMusic", "SetSound", "SetPush", "SetVibration"}) {
            auto* group = Group(view, name);
            // A missing group is recorded as -1, which makes the caller's comparison fail instead
            // of reading through null.
            out.push_back(group ? group->index : -1);
            if (!group) continue;
            // A group works as a set of radio buttons: the chosen one is locked and the rest can
            // be pressed.
            for (std::size_t i = 0; i < group->buttons.size(); ++i)
                EXPECT_EQ(group->buttons[i]->interactable(), static_cast<int>(i) != group->index)
                    << name << ": only the selected button is out of use";
        }
        return out;
    }
    static std::vector<std::string> OpenMessages() {
        std::vector<std::string> texts;
        // Inactive popups are skipped, so a closed message that still exists does not count as
        // shown.
        for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
            if (popup->gameObject().activeInHierarchy() && popup->textInfo) texts.push_back(popup->textInfo->text);
        return texts;
    }
    static engine::HeadlessDeviceServices& Device() {
        // Casting to a reference throws if some other implementation is installed, so a wrong
        // setup cannot go unnoticed.
        return dynamic_cast<engine::HeadlessDeviceServices&>(engine::PlatformServices::DeviceServices());
    }
    static std::string OptionText(const char* key) {
        return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Option);
    }
};

TEST_F(OptionScreensTest, AFreshInstallShowsEverythingOnAndCentimetres) {
    OptionViewController* view = Open();
    ASSERT_NE(view, nullptr);
    // Position 1 in a group is on and position 0 is off, so four ones mean that music, sound, push
    // and vibration are all on.
    EXPECT_EQ(Selected(*view), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(view->cmToggle->isOn());
    EXPECT_FALSE(view->ftToggle->isOn());
    EXPECT_TRUE(OpenMessages().empty()) << "re-applying the stored push value shows nothing";
    EXPECT_TRUE(Device().vibrations().empty()) << "vibration already on: no buzz on opening";
    EXPECT_TRUE(Skerry::QX_Sound::Instance().bBGM);
    EXPECT_EQ(Skerry::QX_DataManager::Instance().distanceUnitType, QX_Enum::eUnitType::cm);
}

TEST_F(OptionScreensTest, ChangesAreStoredAtOnceAndShownAfterARestart) {
    OptionViewController* view = Open();
    ASSERT_NE(view, nullptr);
    // Each press is followed by the checks without a frame or a close, so the values must be
    // written during the press itself.
    Group(*view, "SetMusic")->buttons[0]->Press();
    Group(*view, "SetVibration")->buttons[0]->Press();
    view->ftToggle->SetIsOn(true);
    EXPECT_FALSE(Skerry::QX_Sound::Instance().bBGM);
    // The fallback is the opposite of the expected value here and in the checks like it. A key
    // that was never written would return true and fail.
    EXPECT_FALSE(QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_SOUND_BGM, true));
    EXPECT_FALSE(QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_VIBRATION, true));
    EXPECT_EQ(QX_PlayerPrefs::GetInt(QX_Define::KEY_SETTING_UNIT_TYPE, -1), 1);
    EXPECT_FALSE(view->cmToggle->isOn()) << "the two unit toggles are one choice";

    Restart();
    EXPECT_EQ(Skerry::QX_DataManager::Instance().distanceUnitType, QX_Enum::eUnitType::ft);
    view = Open();
    ASSERT_NE(view, nullptr);
    // Music and vibration were switched off before the restart; sound and push were not touched
    // and stay at 1.
    EXPECT_EQ(Selected(*view), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_TRUE(view->ftToggle->isOn());
    EXPECT_FALSE(Skerry::QX_Sound::Instance().bBGM);

    // Counted after the popup has opened, so that a buzz while opening could not be taken for the
    // one from the press.
    const auto buzzes = Device().vibrations().size();
    Group(*view, "SetVibration")->buttons[1]->Press();
    EXPECT_EQ(Device().vibrations().size(), buzzes + 1) << "switching vibration on buzzes once";
    EXPECT_TRUE(QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_VIBRATION, false));
}

TEST_F(OptionScreensTest, AStoredYardOrMetreUnitShowsCentimetres) {
    for (const QX_Enum::eUnitType stored : {QX_Enum::eUnitType::yd, QX_Enum::eUnitType::m}) {
        // The unit is written before the restart, so the new run finds it in the file as an old
        // setting. No toggle in this popup stands for yards or metres.
        QX_PlayerPrefs::SetInt(QX_Define::KEY_SETTING_UNIT_TYPE, static_cast<int>(stored));
        Restart();
        OptionViewController* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->cmToggle->isOn());
        EXPECT_EQ(QX_PlayerPrefs::GetInt(QX_Define::KEY_SETTING_UNIT_TYPE, -1), 0)
            << "the cm toggle was off in the new popup: switching it on stores cm";
    }
}

TEST_F(OptionScreensTest, PushNoticeForKoreanPlayersOnlyOnAChange) {
    // Language 0 is Korean and decides whether the notice appears. Saving it does not change the
    // texts on display, so the message is still taken from the English translation set next.
    Skerry::QX_AppLanguage::SaveLanguage(0);
    engine::LocalizationStore::SetTranslation("English", "Option/Option_Popup_PushSelect_Off", "Pushes off since {0} ({1})");
    OptionViewController* view = Open();
    ASSERT_NE(view, nullptr);
    auto* push = Group(*view, "SetPush");
    push->buttons[0]->Press();
    const auto shown = OpenMessages();
    ASSERT_EQ(shown.size(), 1u);
    // rfind from position 0 asks whether the text begins this way. The following checks want {0}
    // replaced and the app's name present.
    EXPECT_EQ(shown[0].rfind("Pushes off since ", 0), 0u) << shown[0];
    EXPECT_EQ(shown[0].find("{0}"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find(Skerry::QX_Localization::Instance().GetText("Title_AppName", Skerry::eTextCategory::Title)),
              std::string::npos)
        << shown[0];
    EXPECT_FALSE(QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_PUSH, true));
    EXPECT_FALSE(Skerry::QX_Platform::Instance()->IsActivePush());

    // Goes to the view model directly, past the buttons, with the 0 that the press has just
    // stored.
    Rivercast::GameIoc::OptionViewModel()->SetPushEnable(0);
    EXPECT_EQ(OpenMessages().size(), 1u) << "the value already stored: no second notice";

    Skerry::QX_AppLanguage::SaveLanguage(1);
    push->buttons[1]->Press();
    // The first notice is still open, so an unchanged count of 1 means that nothing was added.
    EXPECT_EQ(OpenMessages().size(), 1u) << "no notice outside Korean";
    EXPECT_TRUE(QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_PUSH, false));
}

TEST_F(OptionScreensTest, ThePrivacyPreferencesShowInTheConsentListCountries) {
    const std::pair<const char*, bool> cases[] = {{"GB", true}, {"gb", true}, {"no", true}, {"us", false}, {"ch", false}};
    for (const auto& [country, shown] : cases) {
        Restart();
        // The country is set after the restart, which renews the engine's state, and before the
        // popup opens and decides about the button.
        engine::Device::SetNetworkCountryCode(country);
        OptionViewController* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_EU_GdprObj->gameObject().activeSelf(), shown) << country;
    }
}

TEST_F(OptionScreensTest, GuestAndLinkedAccounts) {
    OptionViewController* view = Open();
    ASSERT_NE(view, nullptr);
    auto& game = Skerry::PlatformService::Instance()->Game();
    game.SetGuestUser(true); // as the guest login leaves it
    // The account widgets are judged on a newly opened popup, so this one, opened before the guest
    // flag was set, is closed first and given frames to go.
    view->Close();
    pump.Frames(20);
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->uDidText->text, Skerry::QX_SystemInformation::USER_ID());
    // A guest can still link Google, so that button is usable. Apple is hidden altogether, while
    // Facebook is only locked.
    EXPECT_TRUE(Service(*view, OptionViewController::eOptButtons::Google)->interactable());
    EXPECT_EQ(view->txtGoogleState->text, OptionText("Option_Disconnection"));
    EXPECT_FALSE(Service(*view, OptionViewController::eOptButtons::Apple)->gameObject().activeSelf());
    EXPECT_FALSE(Service(*view, OptionViewController::eOptButtons::Facebook)->interactable());
    view->Close();
    pump.Frames(20);

    auto& signIn = dynamic_cast<engine::HeadlessGameSignIn&>(engine::PlatformServices::GameSignIn());
    engine::GameSignInUser user;
    user.id = "G-777";
    user.userName = "Fisher";
    // The user has to be in place before Login, because the headless service has no account of its
    // own to offer here.
    signIn.SetUser(user);
    bool signedIn = false;
    game.Login([&](bool ok) { signedIn = ok; });
    // The answer may arrive in a later frame; signedIn is captured by reference and has to stay
    // alive until then.
    pump.Frames(2);
    ASSERT_TRUE(signedIn);
    game.SetGuestUser(false);
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Service(*view, OptionViewController::eOptButtons::Google)->interactable());
    EXPECT_EQ(view->txtGoogleState->text, OptionText("Option_Connection"));
    EXPECT_EQ(view->uDidText->text, game.PlayerId());
    // Checked against the literal as well, since comparing two calls alone would also pass if both
    // returned the same wrong id.
    EXPECT_EQ(view->uDidText->text, "G-777");
}

TEST_F(OptionScreensTest, TheLanguageListSwitchesAndRefreshesTheOptions) {
    // Set before the popup opens, so that the list has a current language to lock: entry 1.
    Skerry::QX_App::Instance()->language = 1;
    OptionViewController* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->agreeuseRoot->gameObject().activeSelf()) << "terms only for Korean";
    Service(*view, OptionViewController::eOptButtons::Language)->Press();
    pump.Frames(2);
    auto* list = FlowNavigationHelper::GetPopupViewController<Popup_LanguageViewController>(ePopupUi::Popup_Language);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items.size(), 8u);
    // A position in the list is also the language's number, so names, buttons and the saved value
    // all share one order.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(list->items[i]->text->text, QX_Define::aLanguageName[i]);
        EXPECT_EQ(list->items[i]->button->interactable(), i != 1) << "the current language cannot be chosen";
    }
    list->items[0]->button->Press();
    // The frames let the language popup close. The options popup below stays open, so view can
    // still be used afterwards.
    pump.Frames(20);
    EXPECT_EQ(Skerry::QX_App::Instance()->language, 0);
    EXPECT_EQ(Skerry::QX_AppLanguage::LoadLanguage(), 0);
    EXPECT_EQ(Skerry::QX_Localization::Instance().GetCurrentLanguage(), "Korean");
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_Language));
    EXPECT_TRUE(view->agreeuseRoot->gameObject().activeSelf()) << "the options were refreshed";
    EXPECT_TRUE(view->agreepersonRoot->gameObject().activeSelf());

    // The second visit checks that the lock has moved from entry 1 to entry 0 and that no entries
    // were added to the eight.
    Service(*view, OptionViewController::eOptButtons::Language)->Press();
    pump.Frames(2);
    list = FlowNavigationHelper::GetPopupViewController<Popup_LanguageViewController>(ePopupUi::Popup_Language);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items.size(), 8u) << "built once per popup";
    EXPECT_FALSE(list->items[0]->button->interactable());
    EXPECT_TRUE(list->items[1]->button->interactable());
}

TEST_F(OptionScreensTest, SupportOpensTheSiteAndTheBackKeyClosesOnlyIt) {
    // Two different addresses show which one the button picks. No Korean is chosen in this test,
    // so the GL one has to open.
    QX_Define::ZANTREL_SUPPORT_URL_GL = "https://support.example/gl";
    QX_Define::ZANTREL_SUPPORT_URL_KR = "https://support.example/kr";
    OptionViewController* view = Open();
    ASSERT_NE(view, nullptr);
    Service(*view, OptionViewController::eOptButtons::Cs)->Press();
    pump.Frames(2);
    auto* cs = FlowNavigationHelper::GetPopupViewController<CsViewController>(ePopupUi::Popup_Cs);
    ASSERT_NE(cs, nullptr);
    cs->questionButton->Press();
    ASSERT_FALSE(engine::Device::openedUrls().empty());
    EXPECT_EQ(engine::Device::openedUrls().back(), "https://support.example/gl");
    // The key is only queued here and handled in the frames that follow. One press must close the
    // top popup alone.
    engine::Input::QueueBackKey();
    pump.Frames(20);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_Cs));
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_Option)) << "the options stay open below";
}

} // namespace

// Stands after the unnamed namespace, whose names remain visible for the rest of the file, so the
// fixture can be used as before.
TEST_F(OptionScreensTest, TheLinkButtonRunsTheLobbysAccountLink) {
    // The guest flag must be set before the popup opens, as it leaves the Google button usable for
    // the press below.
    Skerry::PlatformService::Instance()->Game().SetGuestUser(true);
    OptionViewController* view = Open();
    ASSERT_NE(view, nullptr);
    auto* google = Service(*view, OptionViewController::eOptButtons::Google);
    ASSERT_NE(google, nullptr);
    ASSERT_TRUE(google->interactable());
    google->Press();
    pump.Frames(2);
    // The lobby's link flow asks first, in its own two-button popup.
    const std::string warning = OptionText("Option_Login_Warning");
    int shown = 0;
    // Counts only active popups of this type with exactly the warning's text, so other messages do
    // not matter and a doubled question would fail.
    for (auto* popup : engine::FindObjectsOfType<Rivercast::Popup_Lobby>())
        if (popup->gameObject().activeInHierarchy() && popup->textInfo && popup->textInfo->text == warning) ++shown;
    EXPECT_EQ(shown, 1);
}
