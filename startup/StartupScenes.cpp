/*
 * Builds the objects of the start-up scenes and the lobby in code. For Entry, Gdpr and Title a
 * builder describes a tree of view nodes, has BuildRoot make it, looks the made objects up by name
 * and stores them in the fields of the scene's controller. The names in the tree and in the
 * lookups therefore have to agree, and a renamed node leaves its field empty. Register hands the
 * builders to the scene manager, together with the templates that the screens are made from.
 */
#include "startup/StartupScenes.h"

#include "data/update/Popup_UpdateData.h"
#include "data/update/XUpdate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/QX_App.h"
#include "startup/BootstrapSceneController.h"
#include "startup/CertificationViewController.h"
#include "lobby/CsViewController.h"
#include "startup/EntrySceneController.h"
#include "startup/GDPRManager.h"
#include "lobby/LobbySceneController.h"
#include "fishing/scenery/SkyManager.h"
#include "lobby/LobbyViewController.h"
#include "lobby/MyProfileViewController.h"
#include "lobby/OptionViewController.h"
#include "lobby/Popup_LanguageViewController.h"
#include "common/Popup_ConfirmConsumption.h"
#include "common/Popup_CommonItemInfo.h"
#include "items/screens/ItemScreens.h"
#include "events/screens/MasterCupViewController.h"
#include "events/mail/MailViewController.h"
#include "events/collection/CollectionViewController.h"
#include "events/collection/FishInfomationViewController.h"
#include "events/attendance/AttendanceViewController.h"
#include "shop/screens/ShopADViewController.h"
#include "shop/screens/ShopPackageViewControllers.h"
#include "shop/screens/ShopSpecialViewController.h"
#include "shop/screens/ShopPurchasePopups.h"
#include "shop/screens/ShopViewController.h"
#include "shop/screens/GradeShopViewController.h"
#include "shop/screens/Popup_SupplyBoxInfo.h"
#include "shop/screens/SupplyBoxViewController.h"
#include "missions/screens/Popup_MissionStageInfo.h"
#include "missions/screens/Popup_Mission.h"
#include "missions/screens/Popup_MissionStageStory.h"
#include "common/Popup_InputNickName.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "missions/screens/Popup_DailyCompleteReward.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "missions/tutorial/TutorialScreens.h"
#include "events/mastercup/screens/MasterCupRankingPopups.h"
#include "events/ranking/RankingViewController.h"
#include "fishing/scenery/CharacterTemplates.h"
#include "fishing/scenery/RC_RodContainer.h"
#include "partners/room/PartnerRoomPopups.h"
#include "startup/TitleViewController.h"
#include "partners/room/PartnerRoomPageTemplates.h"
#include "partners/fishing/PartnerFishingResultViewController.h"
#include "partners/fishing/PartnerFishingViewController.h"
#include "partners/skills/PartnerSkillViewController.h"
#include "partners/skills/PartnerSkillDetailViewController.h"
#include "partners/skills/PartnerPassiveInfoViewController.h"
#include "partners/skills/PartnerCheerInfoViewController.h"
#include "partners/skills/PartnerCheerViewController.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::FindChild;
using engine::FindWidget;
using engine::GameObject;
using engine::ImageNode;
using engine::InputNode;
using engine::SliderNode;
using engine::TextNode;
using engine::ViewNode;

// A scene screen: shown by the console front below the navigator's history.
ViewNode ScreenNode(const std::string& name, const char* layer) {
    // The lambda keeps the pointer and not a copy of the text, so layer has to outlive the node
    // description; the callers in this file pass string literals.
    return ViewNode(name).Stretch().Add<engine::ScreenMarker>([layer](engine::ScreenMarker& m) { m.layer = layer; });
}

// Looks only below the given root, and a button that is not there is passed over without a
// message. Callers hand in the single panel rather than the scene root, because button names
// repeat: "agree" stands in two panels of the consent scene.
void BindButton(GameObject& root, const char* name, std::function<void()> action) {
    if (auto* button = FindWidget<engine::Button>(root, name)) button->onClick.AddListener(std::move(action));
}

// The application object is made first, since the controller's wait loop reads QX_App::Instance()
// and polls its bInit.
void BuildEntry(engine::Scene) {
    GameObject* app = GameObject::Create("QX_App");
    app->AddComponent<Skerry::QX_App>();
    GameObject* root = GameObject::Create("EntryScene");
    // The nodes are only a description until BuildRoot makes them on the given object, so the
    // lookups have to come after it.
    ViewNode("EntryScene")
        .Children({
            ViewNode("permissionInfoPopObj").Inactive().Children({TextNode("permissionInfoText")}),
            ViewNode("permissionCancelPopObj").Inactive().Children({TextNode("permissionCancleText")}),
        })
        .BuildRoot(*root);
    auto* controller = root->AddComponent<EntrySceneController>();
    controller->permissionInfoPopObj = FindChild(*root, "permissionInfoPopObj");
    controller->permissionInfoText = FindWidget<engine::Text>(*root, "permissionInfoText");
    controller->permissionCancelPopObj = FindChild(*root, "permissionCancelPopObj");
    controller->permissionCancleText = FindWidget<engine::Text>(*root, "permissionCancleText");
    // Added last on purpose: its Awake looks for the scene controller on the same object and
    // initialises it at once. Placed earlier it would find no controller, or one whose panels are
    // not set yet and would be skipped.
    root->AddComponent<InitSceneController>();
}

// The panels and the background are all built inactive; GDPRManager::Start switches on what the
// player has to see. When it goes straight on to the title, no panel is ever shown.
void BuildGdpr(engine::Scene) {
    GameObject* root = GameObject::Create("GDPR");
    ViewNode("GDPR")
        .Canvas(5)
        .Children({
            ImageNode("_bg", "gdpr_bg").Stretch().Inactive(),
            ScreenNode("_PrivacyPolicy", "panel").Inactive().Children({
                TextNode("text", "We use your data to run the game. Please read and agree to the privacy policy."),
                ButtonNode("agree", "Agree"),
                ButtonNode("learnMore", "Learn more"),
                ButtonNode("quit", "Quit"),
            }),
            ScreenNode("_PreferencesPrivacyPolicy", "panel").Inactive().Children({
                ButtonNode("agree", "Agree"),
                ButtonNode("disagree", "Disagree"),
            }),
            ScreenNode("_AppQuitNotice", "panel").Inactive().Children({
                TextNode("text", "Without the agreement the game ends."),
                ButtonNode("yes", "Remove my account"),
                ButtonNode("no", "Back"),
            }),
            ScreenNode("_AccountRemove", "panel").Inactive().Children({
                TextNode("text", "Type \"Remove my account\" to confirm."),
                InputNode("accountFild"),
                ButtonNode("accountRemovalBtn", "Remove"),
                ButtonNode("cancel", "Cancel"),
            }),
            ViewNode("_Loading").Inactive(),
            ViewNode("_AOSLoading").Inactive(),
            ViewNode("_IOSLoading").Inactive(),
        })
        .BuildRoot(*root);
    auto* gdpr = root->AddComponent<GDPRManager>();
    // These lookups have to find inactive children too, since everything below this root starts
    // switched off. The GDPRManager checks its panel fields before use, but the button bindings
    // further down dereference four of them, so those four names must exist in the tree.
    gdpr->_bg = FindChild(*root, "_bg");
    gdpr->_PrivacyPolicy = FindChild(*root, "_PrivacyPolicy");
    gdpr->_PreferencesPrivacyPolicy = FindChild(*root, "_PreferencesPrivacyPolicy");
    gdpr->_AppQuitNotice = FindChild(*root, "_AppQuitNotice");
    gdpr->_AccountRemove = FindChild(*root, "_AccountRemove");
    gdpr->accountFild = FindWidget<engine::InputField>(*root, "accountFild");
    gdpr->accountRemovalBtn = FindWidget<engine::Button>(*root, "accountRemovalBtn");
    gdpr->_Loading = FindChild(*root, "_Loading");
    gdpr->_AOSLoading = FindChild(*root, "_AOSLoading");
    gdpr->_IOSLoading = FindChild(*root, "_IOSLoading");
    const engine::Ref<GDPRManager> self(gdpr);
    // Turns a member function into a click handler. The handler holds a Ref instead of a bare
    // pointer and tests it at each click, so a click that arrives after the manager is gone does
    // nothing.
    auto on = [self](void (GDPRManager::*handler)()) {
        return [self, handler] {
            if (self) (self.get()->*handler)();
        };
    };
    // "agree" is bound to the same handler in both panels; OnReadAndAgree tells them apart by
    // which panel is active, and either goes to the title or returns to the lobby.
    BindButton(*gdpr->_PrivacyPolicy, "agree", on(&GDPRManager::OnReadAndAgree));
    BindButton(*gdpr->_PrivacyPolicy, "learnMore", on(&GDPRManager::LearnMore));
    BindButton(*gdpr->_PrivacyPolicy, "quit", on(&GDPRManager::OnQuit));
    BindButton(*gdpr->_PreferencesPrivacyPolicy, "agree", on(&GDPRManager::OnReadAndAgree));
    BindButton(*gdpr->_PreferencesPrivacyPolicy, "disagree", on(&GDPRManager::OnDisAgree));
    BindButton(*gdpr->_AppQuitNotice, "yes", on(&GDPRManager::NoticeYes));
    BindButton(*gdpr->_AppQuitNotice, "no", on(&GDPRManager::NoticeNoButton));
    // The binding does not check the typed phrase. That is left to GDPRManager::Update, which
    // keeps this button disabled until the input matches.
    BindButton(*gdpr->_AccountRemove, "accountRemovalBtn", on(&GDPRManager::AccountRemove));
    BindButton(*gdpr->_AccountRemove, "cancel", on(&GDPRManager::NoAccountRemoveButton));
}

// Builds two levels: a root that stays active and carries the content update and the scene
// controller, and below it the page with all widgets, which is switched off at the end. The
// components are made from the inside out, popups and login first, so that the title can be given
// finished references.
void BuildTitle(engine::Scene) {
    GameObject* root = GameObject::Create("TitleScene");
    // Placed on the root and not on the page, so switching the page off does not switch the update
    // off. The title reaches it through XUpdate::Instance().
    root->AddComponent<XUpdate>();
    GameObject* page = GameObject::Create("Title_Ui");
    page->transform().SetParent(&root->transform(), false);
    ScreenNode("Title_Ui", "page")
        .Canvas(1)
        .Children({
            TextNode("title", "Rivercast"),
            ViewNode("TitleInfo").Inactive().Children({TextNode("info", "Connecting...")}),
            TextNode("_versionLbl"),
            SliderNode("loadingBar", 0.0f, 0.0f, 1.0f).Inactive(),
            ScreenNode("agreeInfoObj", "popup").Inactive().Children({
                ViewNode("page0").Children({TextNode("_titleLabel"), TextNode("_explainLabel"),
                                            ButtonNode("_confirmButton", "Agree"), ImageNode("_checkMark", "check").Inactive()}),
                ViewNode("page1").Children({TextNode("_titleLabel"), TextNode("_explainLabel"), TextNode("_explainLabel2"),
                                            ButtonNode("_confirmButton", "Agree"), ImageNode("_checkMark", "check").Inactive()}),
            }),
            ScreenNode("completeAgreeInfo", "popup").Inactive().Children({
                TextNode("_explainLabel"),
                ButtonNode("_confirmButton", "OK"),
            }),
            ScreenNode("gdprPopObj", "popup").Inactive().Children({
                TextNode("notice", "This account was withdrawn."),
                TextNode("gdprWithDrawIdText"),
            }),
            ViewNode("Certification").Inactive().Children({
                ButtonNode("_guestButton", "Guest"), ButtonNode("_googleButton", "Google"),
                ButtonNode("_gameCenterButton", "Game Center"), ButtonNode("_myAccountButton", "My account"),
                ButtonNode("_otherAccountButton", "Other account"),
            }),
        })
        .BuildRoot(*page);

    // A widget whose template is missing leaves the title without it (the
    // title says so when it needs it) rather than without a title.
    const auto widget = [page](const char* name) -> GameObject* {
        if (!engine::ViewTemplates::Has(name)) {
            engine::Log::Error(std::string("The title scene has no ") + name + ": its view template is missing");
            return nullptr;
        }
        GameObject* made = engine::ViewTemplates::Instantiate(name, &page->transform());
        // Template widgets carry no layer from this file, so they get the same "popup" marker that
        // the popups in the tree above receive from ScreenNode.
        if (made) made->AddComponent<engine::ScreenMarker>()->layer = "popup";
        return made;
    };
    // Either pointer may be null from here on, which is why both are tested before their
    // components are handed to the title.
    auto* popup = widget("Popup_UpdateData");
    auto* bar = widget("Popup_UpdateDataLoadingBar");

    // The result of FindChild is used without a test because the node is part of the tree built
    // just above. Renaming "agreeInfoObj" there means renaming it here as well.
    auto* agree = FindChild(*page, "agreeInfoObj")->AddComponent<Popup_AgreeInfoObj>();
    // The order counts: Popup_AgreeInfoObj::Open fills the pages by their index in agreeInfos.
    // "page0" gets titles[0] and the text of fileNames[0]; "page1" gets titles[1], the text of
    // fileNames[1] and a second text.
    for (const char* name : {"page0", "page1"}) {
        // The lookups below start at the page's own object, because both pages use the same widget
        // names; from the popup's root they could hit the other page's widgets.
        GameObject* go = FindChild(agree->gameObject(), name);
        auto* info = go->AddComponent<Popup_AgreeInfoNew>();
        info->agreeInfoObj = agree;
        info->_titleLabel = FindWidget<engine::Text>(*go, "_titleLabel");
        info->_explainLabel = FindWidget<engine::Text>(*go, "_explainLabel");
        // Only "page1" has this label. For "page0" the field stays empty, which
        // Popup_AgreeInfoNew::Open allows for.
        info->_explainLabel2 = FindWidget<engine::Text>(*go, "_explainLabel2");
        info->_confirmButton = FindWidget<engine::Button>(*go, "_confirmButton");
        info->_checkMark = FindChild(*go, "_checkMark");
        agree->agreeInfos.push_back(info);
    }
    GameObject* complete = FindChild(*page, "completeAgreeInfo");
    auto* completeInfo = complete->AddComponent<Popup_AgreeCompleteInfo>();
    // Again searched from the popup itself, as "_explainLabel" and "_confirmButton" also occur in
    // the two terms pages.
    completeInfo->_explainLabel = FindWidget<engine::Text>(*complete, "_explainLabel");
    completeInfo->_confirmButton = FindWidget<engine::Button>(*complete, "_confirmButton");

    // The login's object is built inactive and stays so until TitleViewController::PlatformLogin
    // switches it on after the loading.
    GameObject* login = FindChild(*page, "Certification");
    auto* certification = login->AddComponent<CertificationViewController>();
    certification->_guestButton = FindWidget<engine::Button>(*login, "_guestButton");
    certification->_googleButton = FindWidget<engine::Button>(*login, "_googleButton");
    certification->_gameCenterButton = FindWidget<engine::Button>(*login, "_gameCenterButton");
    certification->_myAccountButton = FindWidget<engine::Button>(*login, "_myAccountButton");
    certification->_otherAccountButton = FindWidget<engine::Button>(*login, "_otherAccountButton");

    auto* title = page->AddComponent<TitleViewController>();
    title->agreeInfoObj = agree;
    title->completeAgreeInfo = completeInfo;
    title->TitleInfo = FindChild(*page, "TitleInfo");
    title->loadingBar = FindWidget<engine::Slider>(*page, "loadingBar");
    title->_versionLbl = FindWidget<engine::Text>(*page, "_versionLbl");
    // Without the popup or the bar the field stays empty. The title tests for that: messages are
    // then dropped, and a needed download ends in NoDownloadBar.
    if (popup) title->popupUpdateData = popup->GetComponent<Popup_UpdateData>();
    if (bar) title->popupUpdateDataLoadingBar = bar->GetComponent<Popup_UpdateDataLoadingBar>();
    title->_certificationVc = certification;
    title->gdprPopObj = FindChild(*page, "gdprPopObj");
    title->gdprWithDrawIdText = FindWidget<engine::Text>(*page, "gdprWithDrawIdText");
    // Title and login refer to each other: the title opens the login after the loading, and the
    // login needs the title's panel for a withdrawn account. This half can be set only now, when
    // both exist.
    certification->title = title;
    // Keeps the half-prepared page out of sight; TitleViewController::Initialize switches it on
    // again once the application object is ready.
    page->SetActive(false);

    // The scene controller sits on the root, which stays active, because it has to wait for the
    // application and then wake the page that was just switched off.
    auto* controller = root->AddComponent<TitleSceneController>();
    controller->_titleViewController = title;
}

void BuildLobby(engine::Scene) {
    GameObject* root = GameObject::Create("LobbyScene");
    // Made before the scenery, since BuildScenery takes the controller along with the root.
    auto* controller = root->AddComponent<LobbySceneController>();
    LobbySceneController::BuildScenery(*root, *controller);
    // The sky over the lobby (kept across scenes once placed).
    SkyManager::Place();
}

// Loads the navigation blueprint by its path, so RegisterNavigationBlueprint has to have run
// before this scene is built; Register calls it just before registering the scene.
void BuildBootstrap(engine::Scene) {
    auto* bootstrap = GameObject::Create("Bootstrap")->AddComponent<BootstrapSceneController>();
    bootstrap->_navigationBlueprint =
        engine::Resources::Load<engine::ObjectTemplate>(BootstrapSceneController::kNavigationBlueprintPath);
}

} // namespace

// Only registers: no scene is built and no widget is made here. A screen that is made from a
// template by name needs its registration in this list, otherwise the lack shows only when
// somebody asks for it, as in BuildTitle, which checks ViewTemplates::Has and logs an error.
// Everything has to be registered before the first scene that uses it is loaded.
void StartupScenes::Register() {
    UpdateWidgets::RegisterTemplates();
    Popup_InputNickName::RegisterTemplate();
    LobbyViewController::RegisterTemplate();
    OptionViewController::RegisterTemplate();
    Popup_LanguageViewController::RegisterTemplate();
    CsViewController::RegisterTemplate();
    MyProfileViewController::RegisterTemplate();
    Popup_ConfirmConsumption::RegisterTemplate();
    SelectMap_Ui::RegisterTemplate();
    Popup_MissionRewardReceiveNotify::RegisterTemplate();
    Popup_DailyCompleteReward::RegisterTemplate();
    Popup_CommonItemInfo::RegisterTemplate();
    Popup_MissionStageInfo::RegisterTemplate();
    MasterCupViewController::RegisterTemplate();
    CollectionViewController::RegisterTemplate();
    FishInfomationViewController::RegisterTemplate();
    AttendanceViewController::RegisterTemplate();
    ShopViewController::RegisterTemplate();
    ShopDailyViewController::RegisterTemplate();
    ShopCoinViewController::RegisterTemplate();
    ShopGrowViewController::RegisterTemplate();
    ShopSpecialViewController::RegisterTemplate();
    ShopADViewController::RegisterTemplate();
    GradeShopViewController::RegisterTemplate();
    SupplyBoxViewController::RegisterTemplate();
    Popup_SupplyBoxInfo::RegisterTemplate();
    Popup_Mission::RegisterTemplate();
    Popup_CoinShopBuy::RegisterTemplate();
    Popup_PartnerItemShopInfo::RegisterTemplate();
    Popup_MissionStageStory::RegisterTemplate();
    MasterCup_PopupRankingInfo::RegisterTemplate();
    MasterCup_PopupRankRewardInfo::RegisterTemplate();
    RankingViewController::RegisterTemplate();
    Ranking_PopupRewardInfo::RegisterTemplate();
    TutorialScreens::RegisterTemplates();
    ItemScreens::RegisterTemplates();
    MailViewController::RegisterTemplate();
    PartnerFishingViewController::RegisterTemplate();
    PartnerFishingResultViewController::RegisterTemplate();
    Rivercast::PartnerSkillViewController::RegisterTemplate();
    Rivercast::PartnerSkillDetailViewController::RegisterTemplate();
    Rivercast::PartnerCheerViewController::RegisterTemplate();
    Rivercast::PartnerCheerInfoViewController::RegisterTemplate();
    RC_RodContainer::RegisterTemplate();
    PartnerRoomPopups::Register();
    CharacterTemplates::Register();
    PartnerRoomPageTemplates::Register();
    Rivercast::PartnerPassiveInfoViewController::RegisterTemplate();
    // The builder is passed as a function pointer and runs when the scene is built, not now. Name
    // and index together identify a scene, so both have to stay distinct; the indexes need not be
    // consecutive, as the step from 3 to 6 shows.
    engine::SceneManager::Register("Entry", 0, &BuildEntry);
    engine::SceneManager::Register("Gdpr", 1, &BuildGdpr);
    engine::SceneManager::Register("Title", 2, &BuildTitle);
    // The lobby's builder places the sky, so its templates are registered ahead of that scene.
    SkyManager::RegisterTemplates();
    engine::SceneManager::Register("Lobby", 3, &BuildLobby);
    BootstrapSceneController::RegisterNavigationBlueprint();
    engine::SceneManager::Register("Bootstrap", 6, &BuildBootstrap);
}

} // namespace Rivercast
