#pragma once
// The lobby page: the hub's menu buttons with their badges, the ranking
// banner, the partner button and the scene dressing; every display runs the
// entry checks (tutorial, the guide to a content just unlocked, or the chain
// of attendance, rewarded-ad shop and special package popups), the master
// cup check and the refreshes of the ranking banner and the package flags.
//
// Every menu button sends one eLobbyMenuType value to OnBtnMenuType. The
// master cup button sends MasterCup and opens the master cup page once the
// player's level has unlocked it; its menu follows the other menus and shows
// its lock cover below that level.
//
// The account link (OnClickGoogle) is the one flow that the options popup
// runs as well. The choices the checks make are plain functions here.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EnumText.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/reactive/Disposable.h"
#include "missions/tutorial/ITutorialScreens.h"
#include "framework/QX_Enum.h"
#include "framework/screens/PopupViewController.h"
#include "missions/tutorial/ITutorialScreens.h"
#include "framework/screens/ScreenNames.h"
#include "protocol/records/Mission.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Rivercast {
class LobbySceneController;
class RC_NPCLobby;
class RC_RodLobby;
}
class ContentsUnLockInfo;
class Lobby_Boat;
class MailData;
class MissionData;
struct PartnerDesc;

// The ranking banner's widgets.
struct RankingViewInfo {
    engine::Ref<engine::Text> SeasonName;
    engine::Ref<engine::Text> RankingText;
    engine::Ref<engine::Button> RankUiShowBtn;
};

class LobbyViewController : public Skerry::IBaseUi, public ITutorialLobbyUi {
public:
    enum class eLobbyMenuType {
        Menu = 0, Mail = 1, Mission = 2, FishTank = 3, Inventory = 4, Shop = 5, GradeShop = 6, MasterCup = 7,
        FishingTour = 8, Partner = 9, PartnerFishing = 10,
        Option = 100, Help = 101, Attendance = 102, FishBook = 103, Ranking = 104, Friends = 105, Google = 106,
        Apple = 107, More = 108, ItemTrade = 109, SupplyBox = 110, DailyPackage = 111, ItemPackageShop = 112,
        AdRewrad = 113, GrowPackage = 114, CoinPackage = 115
    };

    // What a display of the page shows on arrival.
    enum class EntryKind {
        None,          // the prologue runs: nothing of the checks
        ChapterCheck,  // the tutorial's chapter check, no lobby popup
        PopupChain,    // attendance, rewarded-ad shop, special package
        ContentsGuide  // the guide to the content just unlocked
    };

    // Special package offers: one per band of player levels, once per
    // installation each.
    static constexpr int kSpecialPackageBandCount = 4;
    static constexpr int kSpecialPackageFirstLevel = 9;
    static constexpr int kSpecialPackageBandLevels = 9;
    // The special package menu opens nothing below this level.
    static constexpr int kItemPackageShopLevel = 9;
    // The view template's resource path.
    static constexpr const char* kTemplatePath = "Blueprints/0_Pool/Ui/Page/Lobby_Ui";

    // The effect a menu press plays.
    static Skerry::QX_Enum::eSound MenuSound(eLobbyMenuType type);

    static EntryKind DecideEntry(bool tutorialPrologue, int lastChapterIndex, int unlockContentsType);

    // The band (1 to 4) that holds a player level, none outside 9 to 44.
    static std::optional<int> SpecialPackageBand(int level);
    // The preference that remembers a band's offer was made.
    static std::string SpecialPackagePreference(int band);
    // The banner's rank text: "1st", "2nd", "3rd", "4th" ... "21th", and
    // "-- th" for 0 or less.
    static std::string RankText(int rank);
    // The player level of the first content-unlock row of a content code;
    // none (with a warning in the log) when the table has no such row.
    static std::optional<int> ContentsUnlockLevel(Skerry::QX_Enum::eContentsUnlockCode code);

    // Registers the page's view template (the executable and tests, after
    // every engine reset).
    static void RegisterTemplate();

    // ---- layout
    engine::Ref<engine::GameObject> RankingObj, MenuObj, SubMenuObj, PartnerMenuObj, MasterCupMenuObj;
    // The master cup menu's cover while the content is locked (one of the
    // lock covers below).
    engine::Ref<engine::GameObject> _masterLockObj;
    // The lock covers of the features that open at a level (partner fishing,
    // item trade, grade shop, master cup), refreshed at every entry.
    std::vector<engine::Ref<ContentsUnLockInfo>> contentsUnLockInfos;
    engine::Ref<engine::GameObject> partnerMenu; // shown over a touched partner figure
    engine::Ref<engine::GameObject> partnerSelectedMark;
    engine::Ref<engine::Image> iconBtnPartner;
    engine::Ref<engine::Text> textPartnerLevel;

    engine::Ref<engine::Button> _menuButton, _mailButton, _missionButton, _fishTankButton, _tackleButton, _shopButton,
        _gradeShopButton, _masterButton, _fishingButton, _partnerButton, _partnerFishingButton, _optionButton,
        _helpButton, _attendanceButton, _fishBookButton, _rankButton, _friendsButton, _googleButton, _appleButton,
        _itemTradeButton, _supplyBoxButton, _dailyPackageButton, _itemPackageShopButton, _adRewardButton,
        _growPackageButton, _coinPackageButton, _cafeButton;

    engine::Ref<engine::GameObject> _newMarkMenu, _newMenuFishCollection, _newMarkMail, _newMarkMission,
        _newMarkFishTank, _newMarkTackle, _newMarkSupplyBox, _newMarkPartnerFishing, _newMarkPartnerRoom,
        _dailyPackageAniObj, _masterEffectObj;
    RankingViewInfo _rankingInfo;

    // ---- state
    int selectedPartnerArrIndex = 0;
    int touchedPartnerArrIndex = -1;
    std::vector<std::shared_ptr<PartnerDesc>> partnerList;
    // The scene's partner figures (one per partner, in the list's order) and
    // the player's hand.
    std::vector<engine::Ref<Rivercast::RC_NPCLobby>> npc;
    engine::Ref<Rivercast::RC_RodLobby> rod;
    bool isActiveSubMenu = false;
    bool isNextPopOn = false;
    bool isCafe = false;

    engine::Ref<Rivercast::LobbySceneController> sceneMain;
    engine::Ref<Lobby_Boat> boat;
    engine::Ref<engine::GameObject> waterRenderer;
    // The camera the page's widgets are seen through (its canvas's).
    engine::Ref<engine::Camera> targetCamera;
    // How far above a figure's head the marker and the partner menu sit, in
    // the canvas camera's world units.
    static constexpr float kOverHeadRaise = 0.2f;

    engine::Disposable mailCountDispose, missionRewardCountDispose, supplyBoxDispose, dailyPackageDispose,
        growPackageDispose, specialPackageDispose;

    // ---- view
    void Awake() override;
    void OnEnable() override;
    // Keeps the selected marker over the selected figure's head, after the
    // camera and the figures have moved this frame.
    void LateUpdate() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
    void OnBackKey() override;
    void OnForeground(const std::string& closedName) override;

    void OnBtnMenuType(eLobbyMenuType type);
    void OnBtnNpc(int index);
    void OnBtnTrans() { OnBtnNpc(touchedPartnerArrIndex); }
    void SetPartnerSelectedMark(bool isChange);
    void SetActivePartnerMenu(bool isActive);
    // The badge refresh that other screens run when they are done ("did_ok").
    void SetTopInfoMode() { CheckNewMark(); }
    void SetActiveForOptimize(bool isActive);
    void CheckNewMark();
    void SetRankingView();
    void ButtonRankUiShow();
    // Loads the running season, then opens the ranking page on it.
    void OpenRankingPage();

    // The entry decision, the menus' visibility and the popup chain.
    void CheckLobbyPopupContents() override;
    void CheckSpecialPackagePopup();
    void TryCrossPromotion() {}

    // The account link for a guest: warning, sign-in, "/user/pf/con", and a
    // restart once linked. The guest flag is cleared only once the server
    // has bound the account (1000, or OK on 1133).
    static void OnClickGoogle();
    // A rewarded video, then "/user/advetise/reward" and the reward popup.
    void ShowAd();

private:
    void InitSetting();
    void InitLobbyPartner();
    void SetActiveSubMenu(bool active);
    // The canvas camera of the page: the lobby scene's canvas camera given to
    // the page's canvas.
    void TakeTargetCamera();
    // Moves a widget over the head of the figure at a list position; false
    // when there is no such figure or head.
    bool PlaceOverHead(engine::GameObject* widget, int arrIndex);
    void DisposeSubscriptions();
    std::function<void()> DidOk();
    void OpenAfterShopInfo(Rivercast::ePopupUi popup);
    void RequestMail();
    void RequestMission();
    void RequestStageSelect();

public:
    // Without the server: 20 sample gifts of random items, then 10 of hooks.
    static void FillSampleMail(MailData& mail);
    // A "/mission" answer: missions of no stage as they are; sudden ones only
    // in progress or to be rewarded, with their stage (dropped, with a
    // warning, when the MissionSudden table has no row for them).
    static void StoreMissions(MissionData& store,
                              const std::optional<std::vector<std::shared_ptr<Rivercast::Service::Param::Mission>>>& missions);

private:

    engine::Routine PopupChain();
    engine::Routine MasterCupCheck();
    engine::Routine SpecialPackageRefresh();
    engine::Routine RankingRefresh();
    engine::Routine AdRewardRequest();

    static void LinkAccount();
    static void CompleteLink();

    bool _wired = false;
};

RC_ENUM_TEXT(LobbyViewController::eLobbyMenuType,
             {LobbyViewController::eLobbyMenuType::Menu, "Menu"},
             {LobbyViewController::eLobbyMenuType::Mail, "Mail"},
             {LobbyViewController::eLobbyMenuType::Mission, "Mission"},
             {LobbyViewController::eLobbyMenuType::FishTank, "FishTank"},
             {LobbyViewController::eLobbyMenuType::Inventory, "Inventory"},
             {LobbyViewController::eLobbyMenuType::Shop, "Shop"},
             {LobbyViewController::eLobbyMenuType::GradeShop, "GradeShop"},
             {LobbyViewController::eLobbyMenuType::MasterCup, "MasterCup"},
             {LobbyViewController::eLobbyMenuType::FishingTour, "FishingTour"},
             {LobbyViewController::eLobbyMenuType::Partner, "Partner"},
             {LobbyViewController::eLobbyMenuType::PartnerFishing, "PartnerFishing"},
             {LobbyViewController::eLobbyMenuType::Option, "Option"},
             {LobbyViewController::eLobbyMenuType::Help, "Help"},
             {LobbyViewController::eLobbyMenuType::Attendance, "Attendance"},
             {LobbyViewController::eLobbyMenuType::FishBook, "FishBook"},
             {LobbyViewController::eLobbyMenuType::Ranking, "Ranking"},
             {LobbyViewController::eLobbyMenuType::Friends, "Friends"},
             {LobbyViewController::eLobbyMenuType::Google, "Google"},
             {LobbyViewController::eLobbyMenuType::Apple, "Apple"},
             {LobbyViewController::eLobbyMenuType::More, "More"},
             {LobbyViewController::eLobbyMenuType::ItemTrade, "ItemTrade"},
             {LobbyViewController::eLobbyMenuType::SupplyBox, "SupplyBox"},
             {LobbyViewController::eLobbyMenuType::DailyPackage, "DailyPackage"},
             {LobbyViewController::eLobbyMenuType::ItemPackageShop, "ItemPackageShop"},
             {LobbyViewController::eLobbyMenuType::AdRewrad, "AdRewrad"},
             {LobbyViewController::eLobbyMenuType::GrowPackage, "GrowPackage"},
             {LobbyViewController::eLobbyMenuType::CoinPackage, "CoinPackage"});
