/*
 * Runs the lobby page: its menu, partner figures, new marks, ranking banner and the checks made on
 * entry. Awake binds the widgets once; Show subscribes to the view models and calls InitSetting,
 * which takes the scene's objects and then decides which popup or tutorial step comes first; Hide
 * ends the subscriptions and releases the figures. Menu taps meet in OnBtnMenuType, which opens a
 * page at once or after a server answer. Two partner indexes, the touched and the selected one,
 * are shared by the touch handling, the floating menu and the mark over the head.
 */
#include "lobby/LobbyViewController.h"
#include "lobby/Lobby_PartnerMenu.h"

#include <algorithm>
#include <cctype>

#include "data/tables/tb_Contentsunlock.h"
#include "data/tables/tb_MissionSudden.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "events/AttendanceViewModel.h"
#include "events/MailData.h"
#include "events/NotifyMessage.h"
#include "events/RankingViewModel.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "lobby/LobbySceneController.h"
#include "fishing/scenery/SkyManager.h"
#include "lobby/RC_NPCLobby.h"
#include "lobby/RC_RodLobby.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "framework/screens/RC_TopInfo.h"
#include "missions/MissionData.h"
#include "missions/tutorial/ContentsUnlock.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "platform/JX_AdsManager.h"
#include "platform/PlatformService.h"
#include "platform/QX_SystemInformation.h"
#include "protocol/NetworkService.h"
#include "protocol/services/Services.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"

using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Rivercast::GameIoc;
using Skerry::eTextCategory;
using Skerry::QX_Enum;

using Skerry::SetShown;

namespace {

// 0 stands for a player whose data is not loaded, which the level gates below compare like an
// ordinary level.
int PlayerLevel() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player ? player->PlayerLevel().Value() : 0;
}

std::string LocalText(const std::string& key, eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

} // namespace

// ---- choices

QX_Enum::eSound LobbyViewController::MenuSound(eLobbyMenuType type) {
    // FishingTour is tested first because it has a sound of its own; the rest are split by enum
    // order, values before Option taking the main sound and Option and later ones the sub sound. A
    // new menu type therefore gets its sound from where it stands in the enum.
    if (type == eLobbyMenuType::FishingTour) return QX_Enum::eSound::FX_BT_Start;
    return static_cast<int>(type) < static_cast<int>(eLobbyMenuType::Option) ? QX_Enum::eSound::FX_BT_Main
                                                                             : QX_Enum::eSound::FX_BT_Sub;
}

// The order of the tests sets the priority: the prologue silences the other entries, then chapters
// 0 and 1 win over a content waiting to be shown. For example (false, 1, 5) gives ChapterCheck,
// and (false, 2, 0) gives PopupChain. A pending master cup unlock also takes the popup chain, so
// it gets no contents guide.
LobbyViewController::EntryKind LobbyViewController::DecideEntry(bool tutorialPrologue, int lastChapterIndex,
                                                                int unlockContentsType) {
    if (tutorialPrologue) return EntryKind::None;
    if (lastChapterIndex == 0 || lastChapterIndex == 1) return EntryKind::ChapterCheck;
    if (unlockContentsType <= 0 ||
        unlockContentsType == static_cast<int>(QX_Enum::eContentsUnlockCode::MasterCup))
        return EntryKind::PopupChain;
    return EntryKind::ContentsGuide;
}

std::optional<int> LobbyViewController::SpecialPackageBand(int level) {
    // This test has to come before the division: integer division rounds towards zero, so a level
    // just below the first could otherwise land in band 1.
    if (level < kSpecialPackageFirstLevel) return std::nullopt;
    // Bands count from 1: the level kSpecialPackageFirstLevel + kSpecialPackageBandLevels - 1 is
    // the last of band 1, and one level more gives 1 + 1 = 2. A level past the last band has no
    // package.
    const int band = (level - kSpecialPackageFirstLevel) / kSpecialPackageBandLevels + 1;
    if (band > kSpecialPackageBandCount) return std::nullopt;
    return band;
}

// Band 2 gives CheckSpecialPackagePopup_2. The key is what remembers a shown offer, so a changed
// form would make offers already seen come up again.
std::string LobbyViewController::SpecialPackagePreference(int band) {
    return "CheckSpecialPackagePopup_" + std::to_string(band);
}

std::string LobbyViewController::RankText(int rank) {
    if (rank <= 0) return "-- th";
    const char* ending = rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
    std::string text = std::to_string(rank) + ending;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Takes the first row with the code. The callers read an empty result as locked, so a missing row
// keeps the content closed, with a warning in the log.
std::optional<int> LobbyViewController::ContentsUnlockLevel(QX_Enum::eContentsUnlockCode code) {
    for (const auto& row : tb_Contentsunlock::Objects())
        if (row && row->ContentsCode == static_cast<int>(code)) return row->ContentsUnlockCondCount;
    engine::Log::Warning("Lobby: the Contentsunlock table has no row of content code " +
                         std::to_string(static_cast<int>(code)));
    return std::nullopt;
}

// ---- creation

void LobbyViewController::Awake() {
    IBaseUi::Awake();
    // The wiring is done once: a second pass would add the listeners again, and a tap would then
    // open its page twice.
    if (_wired) return;
    engine::GameObject& go = gameObject();
    // Lookups go by the names given in RegisterTemplate; a name not found leaves an empty
    // reference, which the wiring below passes over.
    auto object = [&go](const char* name) { return engine::Ref<engine::GameObject>(engine::FindChild(go, name)); };
    auto button = [&go](const char* name) { return engine::Ref<engine::Button>(engine::FindWidget<engine::Button>(go, name)); };
    auto text = [&go](const char* name) { return engine::Ref<engine::Text>(engine::FindWidget<engine::Text>(go, name)); };
    RankingObj = object("RankingObj");
    MenuObj = object("MenuObj");
    SubMenuObj = object("SubMenuObj");
    PartnerMenuObj = object("PartnerMenuObj");
    MasterCupMenuObj = object("MasterCupMenuObj");
    _masterLockObj = object("_masterLockObj");
    // The master cup's cover sits under a menu that starts inactive, so the search has to take in
    // inactive objects.
    for (auto* info : go.GetComponentsInChildren<ContentsUnLockInfo>(true)) contentsUnLockInfos.emplace_back(info);
    partnerMenu = object("partnerMenu");
    partnerSelectedMark = object("partnerSelectedMark");
    iconBtnPartner = engine::FindWidget<engine::Image>(go, "iconBtnPartner");
    textPartnerLevel = text("textPartnerLevel");
    for (auto [field, name] : std::initializer_list<std::pair<engine::Ref<engine::GameObject>*, const char*>>{
             {&_newMarkMenu, "_newMarkMenu"}, {&_newMenuFishCollection, "_newMenuFishCollection"},
             {&_newMarkMail, "_newMarkMail"}, {&_newMarkMission, "_newMarkMission"},
             {&_newMarkFishTank, "_newMarkFishTank"}, {&_newMarkTackle, "_newMarkTackle"},
             {&_newMarkSupplyBox, "_newMarkSupplyBox"}, {&_newMarkPartnerFishing, "_newMarkPartnerFishing"},
             {&_newMarkPartnerRoom, "_newMarkPartnerRoom"}, {&_dailyPackageAniObj, "_dailyPackageAniObj"},
             {&_masterEffectObj, "_masterEffectObj"}})
        *field = object(name);
    _rankingInfo.SeasonName = text("SeasonName");
    _rankingInfo.RankingText = text("RankingText");
    _rankingInfo.RankUiShowBtn = button("RankUiShowBtn");
    _cafeButton = button("_cafeButton");

    const engine::Ref<LobbyViewController> self(this);
    using M = eLobbyMenuType;
    // One row per menu button: the field to fill, the template name and the menu type its click
    // reports. A new button needs a row here, a node in the template and a case in OnBtnMenuType.
    const std::pair<engine::Ref<engine::Button>*, std::pair<const char*, M>> menu[] = {
        {&_menuButton, {"_menuButton", M::Menu}},
        {&_mailButton, {"_mailButton", M::Mail}},
        {&_missionButton, {"_missionButton", M::Mission}},
        {&_fishTankButton, {"_fishTankButton", M::FishTank}},
        {&_tackleButton, {"_tackleButton", M::Inventory}},
        {&_shopButton, {"_shopButton", M::Shop}},
        {&_gradeShopButton, {"_gradeShopButton", M::GradeShop}},
        {&_masterButton, {"_masterButton", M::MasterCup}},
        {&_fishingButton, {"_fishingButton", M::FishingTour}},
        {&_partnerButton, {"_partnerButton", M::Partner}},
        {&_partnerFishingButton, {"_partnerFishingButton", M::PartnerFishing}},
        {&_optionButton, {"_optionButton", M::Option}},
        {&_helpButton, {"_helpButton", M::Help}},
        {&_attendanceButton, {"_attendanceButton", M::Attendance}},
        {&_fishBookButton, {"_fishBookButton", M::FishBook}},
        {&_rankButton, {"_rankButton", M::Ranking}},
        {&_friendsButton, {"_friendsButton", M::Friends}},
        {&_googleButton, {"_googleButton", M::Google}},
        {&_appleButton, {"_appleButton", M::Apple}},
        {&_itemTradeButton, {"_itemTradeButton", M::ItemTrade}},
        {&_supplyBoxButton, {"_supplyBoxButton", M::SupplyBox}},
        {&_dailyPackageButton, {"_dailyPackageButton", M::DailyPackage}},
        {&_itemPackageShopButton, {"_itemPackageShopButton", M::ItemPackageShop}},
        {&_adRewardButton, {"_adRewardButton", M::AdRewrad}},
        {&_growPackageButton, {"_growPackageButton", M::GrowPackage}},
        {&_coinPackageButton, {"_coinPackageButton", M::CoinPackage}},
    };
    for (const auto& [field, entry] : menu) {
        *field = button(entry.first);
        const M value = entry.second;
        if (*field) (*field)->onClick.AddListener([self, value] {
            if (self) self->OnBtnMenuType(value);
        });
    }
    if (_rankingInfo.RankUiShowBtn) _rankingInfo.RankUiShowBtn->onClick.AddListener([self] {
        if (self) self->ButtonRankUiShow();
    });
    if (_cafeButton) _cafeButton->onClick.AddListener([] {
        engine::Device::OpenURL(Skerry::QX_Define::NAVER_CAFE);
    });
    SetShown(_googleButton, false);
    SetShown(_appleButton, false);
    _wired = true;
}

void LobbyViewController::OnEnable() {
    IBaseUi::OnEnable();
    CheckNewMark();
}

// ---- display

void LobbyViewController::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    if (selected) {
        // The theme is named by the partner's index: 70001 asks for BGM_Theme_70001. A name
        // outside the sound enum is logged and leaves the present music alone, and a theme already
        // playing is not started over.
        const std::string music = "BGM_Theme_" + std::to_string(selected->PartnerIndex);
        auto& sound = Skerry::QX_Sound::Instance();
        const auto value = engine::ParseEnum<QX_Enum::eSound>(music);
        if (!value)
            engine::Log::Warning("Lobby: no music " + music);
        else if (!sound.IsPlaying(*value))
            sound.PlayBgm(*value);
    }

    // Should Show run twice without a Hide between, the old subscriptions would otherwise go on
    // setting the marks alongside the new ones.
    DisposeSubscriptions();
    const engine::Ref<LobbyViewController> self(this);
    if (const auto player = GameIoc::PlayerViewModel()) {
        mailCountDispose = player->MailCount.Subscribe([self](int count) {
            if (self) SetShown(self->_newMarkMail, count > 0);
        });
        missionRewardCountDispose = player->MissionRewardCount.Subscribe([self](int count) {
            if (self) SetShown(self->_newMarkMission, count > 0);
        });
    }
    if (const auto boxes = GameIoc::ViewModel().GetInstance<SupplyBoxViewModel>())
        supplyBoxDispose = boxes->IsNewSupplyBox.Subscribe([self](bool on) {
            if (self) SetShown(self->_newMarkSupplyBox, on);
        });
    if (const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>()) {
        dailyPackageDispose = shop->IsDailyPackage.Subscribe([self](bool on) {
            if (self) SetShown(self->_dailyPackageAniObj, on);
        });
        growPackageDispose = shop->IsGrowPackage.Subscribe([self](bool on) {
            if (self) SetShown(self->_growPackageButton, on);
        });
        specialPackageDispose = shop->IsSpecialPackage.Subscribe([self](bool on) {
            if (self) SetShown(self->_itemPackageShopButton, on);
        });
    }
    SetShown(_googleButton, true);
    InitSetting();
}

void LobbyViewController::InitSetting() {
    // The scene controller is looked up first because the camera and the partner figures below are
    // taken from it. Without a scene the boat, water and hand references keep what they held, and
    // the canvas keeps its own camera.
    sceneMain = engine::FindObjectOfType<Rivercast::LobbySceneController>();
    if (auto* scene = sceneMain.get()) {
        boat = scene->boat;
        waterRenderer = scene->waterRenderer;
        rod = scene->rod;
        if (auto* hand = rod.get()) hand->Init(*this);
    }
    TakeTargetCamera();
    SetActiveSubMenu(false);
    SkyManager::Instance()->SetSkyForLobby();
    InitLobbyPartner();
    StartCoroutine(MasterCupCheck());
    if (auto* fishing = _fishingButton.get()) {
        auto* group = fishing->gameObject().GetComponent<engine::CanvasGroup>();
        if (!group) group = fishing->gameObject().AddComponent<engine::CanvasGroup>();
        group->alpha = 1.0f;
    }
    CheckNewMark();
    auto& tutorial = *TutorialManager::Instance();
    // The prologue is handed the page before the entry check below, which starts nothing of its
    // own while the prologue flag is set.
    if (tutorial.isTutorialPrologue)
        tutorial.SetTutorialPrologue(engine::Ref<ITutorialLobbyUi>(this, *this), TutorialManager::TUTORIAL_CHAPTER1_PROLOGUE_INDEX);
    CheckLobbyPopupContents();
    if (const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>()) {
        shop->IsDailyPackageIconActivate();
        shop->IsGrowPackageIconActivate();
        shop->RefreshDailyPackageInfo(nullptr);
        shop->RefreshGrowPackageInfo(nullptr);
    }
    StartCoroutine(SpecialPackageRefresh());
    auto* ads = Skerry::JX_AdsManager::Instance();
    if (!ads->IsRoadAdmob()) ads->RequestGoogleAdmob();
    auto* app = Skerry::QX_App::Instance();
    // A flag to open the options straight away: it is cleared before use so it works once, then
    // the two taps are replayed. The sub menu was closed further up, so the Menu tap toggles it
    // open and the option popup follows.
    if (app->viewGdprFromOption) {
        app->viewGdprFromOption = false;
        OnBtnMenuType(eLobbyMenuType::Menu);
        OnBtnMenuType(eLobbyMenuType::Option);
    }
}

void LobbyViewController::TakeTargetCamera() {
    // Climbs from the page to the nearest canvas and on to that canvas's root, since render mode
    // and camera are set on the root. With no canvas the camera reference is emptied, and
    // PlaceOverHead then refuses to place anything.
    engine::Canvas* canvas = nullptr;
    for (engine::Transform* t = &transform(); t && !canvas; t = t->parent())
        canvas = t->gameObject().GetComponent<engine::Canvas>();
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas) {
        targetCamera.reset();
        return;
    }
    // The navigator's canvases are screen overlays; in the lobby the page's
    // is seen through the scene's canvas camera (its handle empties with the
    // scene, and the canvas is an overlay again).
    if (auto* scene = sceneMain.get(); scene && scene->canvasCamera) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = scene->canvasCamera;
    }
    // Read back from the canvas, so a canvas that already had a camera serves as well when the
    // scene gives none.
    targetCamera = canvas->worldCamera;
}

void LobbyViewController::SetActiveSubMenu(bool active) {
    // The flag and the object change together here: OnBackKey and the Menu toggle go by the flag,
    // not by the object.
    isActiveSubMenu = active;
    SetShown(SubMenuObj, active);
}

void LobbyViewController::CheckNewMark() {
    const auto player = GameIoc::PlayerViewModel();
    // The collection mark sits inside the sub menu, so the Menu button carries the same mark to
    // show there is something behind it.
    const bool collection = player && player->FishCollectionRewardCount.Value() > 0;
    SetShown(_newMenuFishCollection, collection);
    SetShown(_newMarkMenu, collection);
    SetShown(_newMarkPartnerFishing, player && player->PartnerFishingResultCount.Value() > 0);
    const auto tanks = GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    SetShown(_newMarkFishTank, tanks && tanks->IsExistMaxGrowthFishForFishTank());
    const auto inventory = GameIoc::ViewModel().GetInstance<InventoryViewModel>();
    SetShown(_newMarkTackle, inventory && inventory->IsExistNewHaveItem());
    const auto partners = GameIoc::PartnerViewModel();
    SetShown(_newMarkPartnerRoom, partners && partners->CheckPartnerAllNewMark());
    // The supply box mark is not set here; the check is left to the model, and the subscription
    // made in Show moves the mark.
    if (const auto boxes = GameIoc::ViewModel().GetInstance<SupplyBoxViewModel>()) boxes->CheckSupplyBoxNotification();
}

void LobbyViewController::DisposeSubscriptions() {
    for (auto* d : {&mailCountDispose, &missionRewardCountDispose, &supplyBoxDispose, &dailyPackageDispose,
                    &growPackageDispose, &specialPackageDispose}) {
        // An empty Disposable takes the place of the ended one, so Show and Hide may both call
        // this in a row.
        d->Dispose();
        *d = engine::Disposable();
    }
}

void LobbyViewController::Hide() {
    IBaseUi::Hide();
    DisposeSubscriptions();
    // The same bounds as in InitLobbyPartner: figures beyond the partner count were not
    // initialised there.
    for (std::size_t i = 0; i < partnerList.size() && i < npc.size(); ++i)
        if (auto* figure = npc[i].get()) figure->RelaseCharacter();
}

// Opened pages get this callback as did_ok. It holds a handle instead of a bare pointer, so a page
// that outlives the lobby calls it without effect.
std::function<void()> LobbyViewController::DidOk() {
    const engine::Ref<LobbyViewController> self(this);
    return [self] {
        if (self) self->SetTopInfoMode();
    };
}

// ---- partners

void LobbyViewController::InitLobbyPartner() {
    // Runs at each display and again when the partner page closes, as the partners may have
    // changed there. The figures must be in npc before SetPartnerSelectedMark, which refreshes
    // them by index. Slots beyond the shorter of the two lists are left alone: with 2 partners and
    // 3 figures, the third is not initialised.
    const auto partners = GameIoc::PartnerViewModel();
    partnerList = partners ? partners->GetPartners() : std::vector<std::shared_ptr<PartnerDesc>>{};
    npc.clear();
    if (auto* scene = sceneMain.get()) npc = scene->npc;
    for (std::size_t i = 0; i < partnerList.size() && i < npc.size(); ++i)
        if (auto* figure = npc[i].get()) figure->Init(*this, partnerList[i], static_cast<int>(i));
    SetShown(partnerMenu, false);
    SetShown(partnerSelectedMark, true);
    SetPartnerSelectedMark(false);
    touchedPartnerArrIndex = -1;
}

void LobbyViewController::SetPartnerSelectedMark(bool isChange) {
    const auto partners = GameIoc::PartnerViewModel();
    // Reads the list again, since the selection flag sits in the partner records. If none is
    // flagged, selectedPartnerArrIndex keeps its former value; if several are, the last wins.
    partnerList = partners ? partners->GetPartners() : std::vector<std::shared_ptr<PartnerDesc>>{};
    for (std::size_t i = 0; i < partnerList.size(); ++i) {
        if (i < npc.size())
            if (auto* figure = npc[i].get()) figure->RefreshInfo(partnerList[i], static_cast<int>(i));
        if (partnerList[i] && partnerList[i]->Selected) selectedPartnerArrIndex = static_cast<int>(i);
    }
    // Has to follow the loop: the menu is hidden for the selected partner, so it needs the new
    // index. When the touched partner 1 has just become the selected one, 1 == 1 hides the menu.
    if (isChange) SetActivePartnerMenu(true);
    if (selectedPartnerArrIndex < 0 || selectedPartnerArrIndex >= static_cast<int>(partnerList.size())) return;
    const auto& selected = partnerList[static_cast<std::size_t>(selectedPartnerArrIndex)];
    if (!selected) return;
    if (auto* icon = iconBtnPartner.get())
        icon->sprite = Skerry::QX_App::GetTextureIconPath(QX_Enum::eIconType::Lobby_Btn_Partner, selected->PartnerIndex);
    if (auto* level = textPartnerLevel.get()) level->text = std::to_string(selected->Level);
}

// Carries a point from the 3D scene to the canvas: the head's world position becomes a viewport
// point of the main camera, and the canvas camera turns that back into a world point on its side.
// A head in the middle of the picture, viewport (0.5, 0.5), lands in the middle of the canvas.
// False means the widget was not moved.
bool LobbyViewController::PlaceOverHead(engine::GameObject* widget, int arrIndex) {
    if (!widget || arrIndex < 0 || static_cast<std::size_t>(arrIndex) >= npc.size()) return false;
    auto* figure = npc[static_cast<std::size_t>(arrIndex)].get();
    engine::Transform* head = figure ? figure->npcHeadDummy.get() : nullptr;
    auto* rect = widget->GetComponent<engine::RectTransform>();
    engine::Camera* world = engine::Camera::main();
    engine::Camera* screen = targetCamera.get();
    if (!head || !rect || !world || !screen) return false;
    const engine::Vector3 viewport = world->WorldToViewportPoint(head->position());
    // A head behind the camera has no place on the screen: the widget stays
    // where it was.
    if (viewport.z <= 0) return false;
    const engine::Vector3 over = screen->ViewportToWorldPoint(viewport);
    // Raised along y by kOverHeadRaise so the widget stands above the head point; the unit is the
    // canvas camera's world unit.
    rect->SetWorldPosition({over.x, over.y + kOverHeadRaise, over.z});
    return true;
}

void LobbyViewController::LateUpdate() {
    IBaseUi::LateUpdate();
    // The mark is placed again at each late update, so it follows a moving head; the partner menu
    // is placed once, at the touch in OnBtnNpc.
    if (!npc.empty()) PlaceOverHead(partnerSelectedMark.get(), selectedPartnerArrIndex);
}

// A second touch on the same figure undoes the first. With nothing touched (-1), a tap on figure 1
// stores 1 and opens the menu over it, unless 1 is the selected partner; another tap on 1 stores
// -1 and closes it, while a tap on 2 moves the menu there.
void LobbyViewController::OnBtnNpc(int index) {
    const auto figureAt = [this](int at) -> Rivercast::RC_NPCLobby* {
        return at >= 0 && static_cast<std::size_t>(at) < npc.size() ? npc[static_cast<std::size_t>(at)].get() : nullptr;
    };
    if (index == touchedPartnerArrIndex) {
        touchedPartnerArrIndex = -1;
        if (auto* figure = figureAt(index)) figure->InitNpcAniPlay();
        SetActivePartnerMenu(false);
        return;
    }
    for (int i = 0; i < static_cast<int>(npc.size()); ++i)
        if (auto* figure = figureAt(i); figure && i != index) figure->InitNpcAniPlay();
    // The index is stored first, because SetActivePartnerMenu works out from it whether and for
    // whom the menu shows.
    touchedPartnerArrIndex = index;
    SetActivePartnerMenu(true);
    PlaceOverHead(partnerMenu.get(), index);
    if (isActiveSubMenu) SetActiveSubMenu(false);
}

void LobbyViewController::SetActivePartnerMenu(bool isActive) {
    SetShown(partnerSelectedMark, true);
    // Asking for the menu is not enough: someone must be touched, and it must not be the partner
    // already selected.
    SetShown(partnerMenu, isActive && touchedPartnerArrIndex >= 0 && touchedPartnerArrIndex != selectedPartnerArrIndex);
    auto* menu = partnerMenu ? partnerMenu->GetComponent<Rivercast::Lobby_PartnerMenu>() : nullptr;
    if (!menu) return;
    menu->lobby = this;
    const bool touched = touchedPartnerArrIndex >= 0 && static_cast<std::size_t>(touchedPartnerArrIndex) < npc.size();
    // The menu is filled even while hidden, and gets null when nobody is touched, so no figure
    // from an earlier touch stays in it.
    menu->SetData(touched ? npc[static_cast<std::size_t>(touchedPartnerArrIndex)].get() : nullptr);
}

// Switches off the sky, the water, the hand's glass and the boat while the partner page covers the
// lobby; OnForeground switches them on again when that page closes, so the two calls must stay
// paired.
void LobbyViewController::SetActiveForOptimize(bool isActive) {
    SkyManager::Instance()->SetActive(isActive);
    SetShown(waterRenderer, isActive);
    if (auto* hand = rod.get()) hand->SetActiveWineGlass(isActive);
    if (auto* b = boat.get()) b->SetActive(isActive);
}

// ---- menu

void LobbyViewController::OnBtnMenuType(eLobbyMenuType type) {
    Skerry::QX_Sound::Instance().PlayEffect(MenuSound(type));
    // Passing the touched index makes OnBtnNpc take its second-touch branch, so a menu tap puts
    // the touched figure back and closes the partner menu. With nothing touched, -1 matches as
    // well and no figure is reached.
    OnBtnNpc(touchedPartnerArrIndex);
    using M = eLobbyMenuType;
    // A new bag at each use; its did_ok lets the opened page put the lobby's top bar mode back.
    auto bagWithDidOk = [this] {
        auto bag = FlowNavigationHelper::SpawnParam();
        bag->Set("did_ok", DidOk());
        return bag;
    };
    switch (type) {
    case M::Menu:
        SetActiveSubMenu(!isActiveSubMenu);
        break;
    case M::Mail:
        RequestMail();
        break;
    case M::Mission:
        RequestMission();
        break;
    case M::FishTank:
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::FishTank);
        break;
    case M::Inventory:
        // Set before the push, so the inventory page starts from list type 0 and not from the one
        // used last.
        Skerry::QX_DataManager::Instance().selectInventoryListType = 0;
        FlowNavigationHelper::PushPage(ePageUi::Inventory_Ui, bagWithDidOk());
        break;
    case M::Shop: {
        // The page is pushed from the success handler, so a failed shop request opens nothing. The
        // handler tests the handle because the lobby may be gone when the answer arrives.
        const engine::Ref<LobbyViewController> self(this);
        if (const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>())
            shop->RequestShopInfo()->OnSuccessContinueWith([self] {
                if (!self) return;
                auto bag = FlowNavigationHelper::SpawnParam();
                bag->Set("did_ok", self->DidOk());
                FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, bag);
            });
        break;
    }
    case M::GradeShop:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_GradeShop);
        break;
    case M::MasterCup: {
        // The master cup page opens once the player's level has unlocked it.
        const auto level = ContentsUnlockLevel(QX_Enum::eContentsUnlockCode::MasterCup);
        if (level && PlayerLevel() >= *level) FlowNavigationHelper::PushPage(ePageUi::MasterCup_Ui);
        break;
    }
    case M::FishingTour:
        RequestStageSelect();
        break;
    case M::Partner:
        FlowNavigationHelper::PushCustomPage(ePageUi::Partner_Ui);
        SetActiveForOptimize(false);
        break;
    case M::PartnerFishing:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerFishing, bagWithDidOk());
        break;
    case M::Option:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
        break;
    case M::Help:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Help);
        break;
    case M::Attendance:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Attendance);
        break;
    case M::FishBook:
        FlowNavigationHelper::PushPage(ePageUi::Collection_Ui, bagWithDidOk());
        break;
    case M::Ranking:
        OpenRankingPage();
        break;
    case M::Google:
    case M::Apple:
        // A guest is offered the account link; a signed-in player gets the achievements. Google
        // and Apple share this path.
        if (Skerry::PlatformService::Instance()->Game().IsGuestUser())
            OnClickGoogle();
        else
            Skerry::PlatformService::Instance()->Game().ShowAchievementsUi();
        break;
    case M::ItemTrade: {
        auto bag = FlowNavigationHelper::SpawnParam();
        bag->Set("did_ok", std::function<void()>());
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemTrade, bag);
        break;
    }
    case M::SupplyBox:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_SupplyBox, bagWithDidOk());
        break;
    case M::DailyPackage:
        OpenAfterShopInfo(ePopupUi::Popup_Shop_Daily);
        break;
    case M::ItemPackageShop:
        if (PlayerLevel() >= kItemPackageShopLevel) OpenAfterShopInfo(ePopupUi::Popup_Shop_Special);
        break;
    case M::AdRewrad:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Shop_AD);
        break;
    case M::GrowPackage:
        OpenAfterShopInfo(ePopupUi::Popup_Shop_Grow);
        break;
    case M::CoinPackage:
        OpenAfterShopInfo(ePopupUi::Popup_Shop_Coin);
        break;
    case M::Friends:
    case M::More:
    default:
        break;
    }
}

void LobbyViewController::OpenAfterShopInfo(ePopupUi popup) {
    const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>();
    if (!shop) return;
    // The handler holds the shop model, not the lobby, so the popup opens even if the lobby page
    // has closed by then. A failed request opens nothing.
    shop->RequestShopInfo()->OnSuccessContinueWith([popup, shop] {
        // The special offer names its product by the player's level band,
        // worked out from this answer: the lobby's own refresh of the shop
        // may come after it, and without a band the popup would offer the
        // product below the first band's.
        if (popup == ePopupUi::Popup_Shop_Special) shop->CheckSpecialPackage();
        FlowNavigationHelper::PushPopup(popup);
    });
}

void LobbyViewController::RequestMail() {
    const engine::Ref<LobbyViewController> self(this);
    auto open = [self] {
        if (!self) return;
        auto bag = FlowNavigationHelper::SpawnParam();
        bag->Set("did_ok", self->DidOk());
        FlowNavigationHelper::PushPage(ePageUi::Mail_Ui, bag);
    };
    const auto mail = Skerry::QX_DataManager::Instance().mailData;
    if (!Skerry::QX_App::Instance()->IsConnectServer()) {
        if (mail) FillSampleMail(*mail);
        open();
        return;
    }
    Rivercast::Service::GiftListService::Spawn()->Request(true)->OnSuccess(
        [open, mail](const Rivercast::Service::GiftListService::ResponseContext& answer) {
            if (mail) {
                // The answer replaces the list, so gifts that are no longer on the server go; an
                // answer without gifts leaves the list empty. With no mail store the page still
                // opens.
                mail->ClearMailDataInfoList();
                if (answer.gifts)
                    for (const auto& gift : *answer.gifts) mail->AddMailDataInfo(gift);
            }
            open();
        });
}

void LobbyViewController::FillSampleMail(MailData& mail) {
    // Item ranges by the count modulo 10: [first, second) drawn at random.
    static constexpr std::pair<int, int> kRanges[] = {{1001, 1022}, {2001, 2022}, {3001, 3022}, {4001, 4022},
                                                      {5001, 5002}, {5101, 5102}, {5201, 5202}, {5301, 5302},
                                                      {6101, 6102}, {5501, 5525}};
    mail.ClearMailDataInfoList();
    // Twenty gifts over ten ranges use each range twice: i = 3 and i = 13 both draw from 4001 to
    // 4021. The range {5001, 5002} holds one value and so gives 5001 each time.
    for (int i = 0; i < 20; ++i) {
        auto gift = std::make_shared<MailData::Gift>();
        gift->idx = i + 1;
        gift->title_code = 1;
        gift->sender_name = "아무개" + std::to_string(i);
        gift->item_count = 10;
        const auto& [first, second] = kRanges[i % 10];
        gift->item_idx = engine::Random::Range(first, second);
        mail.AddMailDataInfo(gift);
    }
    // Ten more of item 6001, in counts from 1 to 10. Their idx runs on from 21, since the first
    // loop used 1 to 20 and the numbers must not meet.
    for (int i = 0; i < 10; ++i) {
        auto gift = std::make_shared<MailData::Gift>();
        gift->idx = 21 + i;
        gift->title_code = 1;
        gift->sender_name = "바늘" + std::to_string(i);
        gift->item_idx = 6001;
        gift->item_count = i + 1;
        mail.AddMailDataInfo(gift);
    }
}

void LobbyViewController::RequestMission() {
    auto open = [] {
        auto bag = FlowNavigationHelper::SpawnParam();
        bag->Set("mission_type", 0);
        bag->Set("stage_index", Skerry::QX_Define::FIRST_MAP_INDEX);
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Mission, bag);
    };
    auto* app = Skerry::QX_App::Instance();
    // With no server, or with the local mission switch on, the missions already held are shown
    // unchanged.
    if (!app->IsConnectServer() || app->CheatUseLocalMissionData) {
        open();
        return;
    }
    auto service = Rivercast::Service::MissionInfoListService::Spawn();
    service->Context->mission_type = -1;
    // The store is refreshed before the popup is pushed, so it opens on the new missions; a failed
    // request leaves both the store and the screen as they were.
    service->Request(true)->OnSuccess([open](const Rivercast::Service::MissionInfoListService::ResponseContext& answer) {
        if (const auto missions = Skerry::QX_DataManager::Instance().missionData) StoreMissions(*missions, answer.missions);
        open();
    });
}

void LobbyViewController::StoreMissions(MissionData& store,
                                        const std::optional<std::vector<std::shared_ptr<Rivercast::Service::Param::Mission>>>& missions) {
    // The refresh replaces the whole list as the login does, without the
    // achievement check.
    store.ClearAllMissionDataInfo();
    store.UpdateMissions(missions, false);
}

void LobbyViewController::RequestStageSelect() {
    if (!Skerry::QX_App::Instance()->IsConnectServer()) return;
    using Rivercast::Service::StageSelectService;
    StageSelectService::Spawn()->Request(true)->OnSuccess([](const StageSelectService::ResponseContext& answer) {
        // The tutorial hears of the tap once the answer is in, so a failed request does not reach
        // it; the stage extras are stored before the page that follows is pushed.
        TutorialManager::Instance()->OnClickTutorialObject();
        if (const auto& player = Skerry::QX_DataManager::Instance().playerData)
            if (answer.stage_extras) player->UpdateStageExtra(*answer.stage_extras);
        FlowNavigationHelper::PushPage(ePageUi::SelectMap_Ui);
    });
}

// ---- entry checks

void LobbyViewController::CheckLobbyPopupContents() {
    // DecideEntry picks one first step, so the chapter check, the popup chain and the contents
    // guide do not open over one another. The visibility below is set whatever the choice was.
    auto& tutorial = *TutorialManager::Instance();
    switch (DecideEntry(tutorial.isTutorialPrologue, tutorial.lastChapterIndex,
                        Skerry::QX_DataManager::Instance().unlockContentsType)) {
    case EntryKind::None:
        break;
    case EntryKind::ChapterCheck:
        tutorial.CheckTutorialChapter(tutorial.lastChapterIndex);
        break;
    case EntryKind::PopupChain:
        StartCoroutine(PopupChain());
        break;
    case EntryKind::ContentsGuide:
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_LobbyContentsOpen);
        break;
    }
    // The banner is left unfilled during the prologue; otherwise its ranking is loaded beside
    // whatever the switch has started.
    if (!tutorial.isTutorialPrologue) StartCoroutine(RankingRefresh());

    // Outside a tutorial this is true; in a running chapter it is false; in the prologue it is
    // true again, whatever isTutorial says.
    const bool shown = !tutorial.isTutorial || tutorial.isTutorialPrologue;
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetActive(shown);
    SetShown(RankingObj, shown);
    SetShown(MenuObj, shown);
    SetShown(_supplyBoxButton, shown);
    SetShown(PartnerMenuObj, shown);
    SetShown(partnerSelectedMark, shown);
    SetShown(_dailyPackageButton, shown);
    SetShown(_growPackageButton, shown);
    SetShown(_coinPackageButton, shown);
    SetShown(_adRewardButton, shown);
    // The master cup menu follows the other menus (the code leaves it out of
    // reach otherwise); its cover stays on while the content is locked.
    SetShown(MasterCupMenuObj, shown);
    for (const auto& cover : contentsUnLockInfos)
        if (auto* info = cover.get()) info->SetData();
    if (tutorial.isTutorial && !npc.empty())
        if (auto* first = npc.front().get()) first->InitNpcAniPlay();
    // The community button has a second condition: the current language has to be Korean.
    SetShown(_cafeButton, shown && Skerry::QX_Localization::Instance().GetCurrentLanguage() == "Korean");
}

engine::Routine LobbyViewController::PopupChain() {
    // Plays the entry popups one after another: attendance, then the AD popup, then the special
    // package. The flag isNextPopOn is raised before the request and lowered by its success, and
    // the loop below polls it once a frame.
    isNextPopOn = true;
    const engine::Ref<LobbyViewController> self(this);
    if (const auto attendance = GameIoc::AttendanceViewModel())
        attendance->RequestAttendanceInfo()->OnSuccessContinueWith([self] {
            if (self) self->isNextPopOn = false;
        });
    co_await engine::NextFrame();
    // A failed attendance answer leaves the flag set: the chain ends here.
    while (isNextPopOn) co_await engine::NextFrame();
    const auto attendance = GameIoc::AttendanceViewModel();
    if (attendance && !attendance->IsFirstAttendance) {
        if (auto* popup = FlowNavigationHelper::PushPopup<Skerry::ViewController>(ePopupUi::Popup_Attendance))
            co_await popup->WaitForRun();
    }
    if (!isCafe) {
        isCafe = true;
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_Shop_AD);
    }
    CheckSpecialPackagePopup();
}

void LobbyViewController::CheckSpecialPackagePopup() {
    // Offers the special package once for each level band the player is found in. A player below
    // the first band or past the last gets none.
    const auto band = SpecialPackageBand(PlayerLevel());
    if (!band) return;
    const std::string key = SpecialPackagePreference(*band);
    if (QX_PlayerPrefs::GetBool(key, false)) return;
    // Stored before the shop answers, so a second check during the wait does not open the popup
    // twice.
    QX_PlayerPrefs::SetBool(key, true);
    OpenAfterShopInfo(ePopupUi::Popup_Shop_Special);
}

engine::Routine LobbyViewController::SpecialPackageRefresh() {
    const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>();
    if (!shop) co_return;
    const auto handle = shop->RequestShopInfo();
    // The wait ends on failure as well, which is why the result is tested before the package check
    // goes by it.
    co_await handle;
    if (handle->IsSuccess()) shop->CheckSpecialPackage();
}

engine::Routine LobbyViewController::RankingRefresh() {
    const auto ranking = GameIoc::RankingViewModel();
    if (!ranking) co_return;
    const auto handle = ranking->RequestSeasonRankingChart(0);
    co_await handle;
    if (handle->IsSuccess()) SetRankingView();
}

engine::Routine LobbyViewController::MasterCupCheck() {
    const auto level = ContentsUnlockLevel(QX_Enum::eContentsUnlockCode::MasterCup);
    // While the master cup is locked, or its unlock row is missing, no request goes out and no
    // notice is checked.
    if (!level || PlayerLevel() < *level) {
        SetShown(_masterEffectObj, false);
        co_return;
    }
    const auto cup = GameIoc::MasterCupViewModel();
    if (!cup) co_return;
    const auto handle = cup->RequestMasterCupInfo();
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    SetShown(_masterEffectObj, false);
    if (auto* notify = NotifyMessage::Of(*Skerry::QX_UiManager::Instance())) notify->CheckMasterCupNotify();
}

// ---- ranking banner

void LobbyViewController::SetRankingView() {
    const auto ranking = GameIoc::RankingViewModel();
    if (!ranking) return;
    // Without season data the name keeps its old text, while the rank is still written. The
    // localized pattern gets the year as its first value and the order as its second.
    if (const auto season = ranking->GetRankingSeasonInfo())
        if (auto* name = _rankingInfo.SeasonName.get())
            name->text = sys::Format(LocalText("Ranking_Name", eTextCategory::Ranking), season->SeasonYear, season->SeasonOrder);
    if (auto* rank = _rankingInfo.RankingText.get()) rank->text = RankText(ranking->GetMyRankingData().Rank);
}

void LobbyViewController::ButtonRankUiShow() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    OpenRankingPage();
}

void LobbyViewController::OpenRankingPage() {
    // The page shows the season the model holds, which is the last one the
    // player stepped to: each opening loads the running season first.
    const auto ranking = GameIoc::RankingViewModel();
    if (!ranking) return;
    ranking->RequestSeasonRankingChart(0)->OnSuccessContinueWith([] { FlowNavigationHelper::PushPage(ePageUi::Ranking_Ui); });
}

// ---- back key and return

void LobbyViewController::OnBackKey() {
    // The back key closes the innermost thing first: the sub menu, then a visible community popup,
    // and after those it asks whether to quit. Replaying the Menu tap toggles the open sub menu
    // shut, with its sound.
    if (isActiveSubMenu) {
        OnBtnMenuType(eLobbyMenuType::Menu);
        return;
    }
    auto* ui = Skerry::QX_UiManager::Instance();
    if (auto* cafe = ui->popupCafe.get(); cafe && cafe->IsVisible) {
        cafe->Hide();
        return;
    }
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ExitPopupType, LocalText("Popup_Exit_Info", eTextCategory::Popup),
                                            "", [] { Skerry::QX_App::Instance()->GameQuit(); });
}

void LobbyViewController::OnForeground(const std::string& closedName) {
    IBaseUi::OnForeground(closedName);
    // The branches go by the closed screen's name, so a renamed screen loses its step here with no
    // error. After the partner page the figures are set up again before the scenery returns; after
    // the options the banner is written again from the localization; after missions or partner
    // fishing the level band is checked anew.
    if (closedName == "Partner_Ui") {
        InitLobbyPartner();
        SetActiveForOptimize(true);
    } else if (closedName == "Popup_Option") {
        SetRankingView();
    } else if (closedName == "Popup_Mission" || closedName == "Popup_PartnerFishing") {
        CheckSpecialPackagePopup();
    }
}

// ---- account link

void LobbyViewController::OnClickGoogle() {
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType2, LocalText("Option_Login_Warning", eTextCategory::Option),
                                            "", [] { LinkAccount(); });
}

void LobbyViewController::LinkAccount() {
    // The loading cover goes on before the platform login and comes off first thing in its
    // callback, so success and failure both remove it.
    Skerry::QX_UiManager::Instance()->SetLoading(true);
    Skerry::PlatformService::Instance()->Game().Login([](bool success) {
        Skerry::QX_UiManager::Instance()->SetLoading(false);
        if (!success) return;
        auto& game = Skerry::PlatformService::Instance()->Game();
        using Rivercast::Service::LinkPlatformService;
        auto service = LinkPlatformService::Spawn();
        // The guest flag is cleared only once the server has bound the
        // account: a refused link leaves the player a guest who may try again.
        service->Context->platform = game.AccountTag();
        service->Context->platform_id = game.PlayerId();
        service->Context->pf_img = game.PlayerImageUrl();
        service->Request(true)
            ->OnSuccess([](const LinkPlatformService::ResponseContext&) {
                Skerry::PlatformService::Instance()->Game().SetGuestUser(false);
                CompleteLink();
            })
            ->OnError([](const LinkPlatformService::ResponseContext& answer) {
                // Code 1133 gets a question of its own, naming the level and nickname the answer
                // brings; other codes go to the common error handler.
                if (answer.code != 1133) {
                    Rivercast::NetworkService::DefaultErrorHandler(answer.code, nullptr);
                    return;
                }
                const std::string info = sys::Format(LocalText("Option_Login_Warning_Error", eTextCategory::Option),
                                                     answer.level, answer.nickname.value_or(""));
                // Two ways out: the first callback logs in as a guest again with USER_ID, the
                // second drops the guest flag and goes on as a finished link does.
                Skerry::QX_PopupManager::Open2did(
                    Skerry::ePopupType::ButtonType2, info, "",
                    [] { Skerry::PlatformService::Instance()->Game().LoginGuest(Skerry::QX_SystemInformation::USER_ID()); },
                    [] {
                        Skerry::PlatformService::Instance()->Game().SetGuestUser(false);
                        CompleteLink();
                    });
            });
    });
}

void LobbyViewController::CompleteLink() {
    auto* app = Skerry::QX_App::Instance();
    // The restart flag is set before the popup opens, and the app restarts from the popup's
    // callback. Both the accepted link and the second choice after code 1133 end here.
    app->isAppRestart = true;
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType0, LocalText("Option_Login_GooglePlay", eTextCategory::Option), "",
                                  [] { Skerry::QX_App::Instance()->RestartApp(); });
}

// ---- ad reward

void LobbyViewController::ShowAd() {
    const engine::Ref<LobbyViewController> self(this);
    // The reward is asked for in the first callback, once the ad manager reports back; the second
    // shows the error text and requests nothing.
    Skerry::JX_AdsManager::Instance()->Show(
        [self] {
            if (self) self->StartCoroutine(self->AdRewardRequest());
        },
        [] {
            Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1, LocalText("Popup_Free_Error", eTextCategory::Popup),
                                          LocalText("Common_Notify", eTextCategory::Common), nullptr);
        },
        true);
}

engine::Routine LobbyViewController::AdRewardRequest() {
    using Rivercast::Service::UserAdvertiseRewardService;
    auto service = UserAdvertiseRewardService::Spawn();
    service->Context->advertising = true;
    const auto handle = service->Request(true);
    // The coroutine rests until the answer is in; a failed request gives no popup and no tracking
    // event.
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    const auto& answer = handle->GetResponseContext();
    // The model takes the new player record before the popup opens, so the values behind it are
    // already up to date.
    if (const auto player = GameIoc::PlayerViewModel(); player && answer->player) player->UpdatePlayer(answer->player);
    auto bag = FlowNavigationHelper::SpawnParam();
    // The bag gets four entries: three empty lists, and the currencies, for which an empty record
    // steps in when the answer has none, so the popup is not handed a null there.
    bag->Set("PartnerItems", std::vector<std::shared_ptr<Rivercast::Service::Param::PartnerInven>>{});
    bag->Set("Items", std::vector<std::shared_ptr<Rivercast::Service::Param::Item>>{});
    bag->Set("Gifts", std::vector<std::shared_ptr<Rivercast::Service::Param::Gift>>{});
    bag->Set("Currencies", answer->drop_currencies ? answer->drop_currencies
                                                   : std::make_shared<Rivercast::Service::Param::Currency>());
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerlReward, bag);
    Skerry::QX_App::AnalyseTracklet("add_home_01");
}

// ---- template

void LobbyViewController::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    // The node names in this builder are the ones Awake looks up. Nodes marked Inactive wait for
    // code to show them: the badges for CheckNewMark or a subscription, the partner menu for a
    // touch, the sub menu for the Menu button.
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        auto badge = [](const char* name) { return ImageNode(name, "new_mark").Inactive(); };
        // A feature's lock cover, over its button (after it): the level it
        // opens at while the player is below it; a tap says so.
        auto cover = [](const char* name, const char* button, QX_Enum::eContentsUnlockCode code) {
            return ButtonNode(name, "")
                .Over(button)
                .Add<engine::Image>([](engine::Image& image) { image.sprite = "lock"; })
                .Add<ContentsUnLockInfo>([code](ContentsUnLockInfo& info) { info.contentsCode = code; })
                .Children({TextNode("textLimitInfo")});
        };
        using Code = QX_Enum::eContentsUnlockCode;
        ViewNode("Lobby_Ui")
            .Stretch()
            .Group()
            .Children({
                ViewNode("RankingObj").Children({TextNode("SeasonName"), TextNode("RankingText"),
                                                 ButtonNode("RankUiShowBtn", "Ranking")}),
                // Outside the menus, which hide while a tutorial chapter plays
                // in the lobby: chapter 1 leads the player to it.
                ButtonNode("_fishingButton", "Fishing"),
                ViewNode("MenuObj").Children({
                    ButtonNode("_menuButton", "Menu").Children({badge("_newMarkMenu")}),
                    ButtonNode("_mailButton", "Mail").Children({badge("_newMarkMail")}),
                    ButtonNode("_missionButton", "Missions").Children({badge("_newMarkMission")}),
                    ButtonNode("_fishTankButton", "Fish tank").Children({badge("_newMarkFishTank")}),
                    ButtonNode("_tackleButton", "Tackle").Children({badge("_newMarkTackle")}),
                    ButtonNode("_shopButton", "Shop"),
                    ButtonNode("_gradeShopButton", "Grade shop"),
                    cover("_gradeShopLock", "_gradeShopButton", Code::GradeShop),
                    ButtonNode("_partnerFishingButton", "Partner fishing").Children({badge("_newMarkPartnerFishing")}),
                    cover("_partnerFishingLock", "_partnerFishingButton", Code::PartnerFishing),
                    ButtonNode("_itemTradeButton", "Item trade"),
                    cover("_itemTradeLock", "_itemTradeButton", Code::ItemTrade),
                    ButtonNode("_attendanceButton", "Attendance"),
                    ButtonNode("_rankButton", "Ranking list"),
                    ButtonNode("_googleButton", "Google Play").Inactive(),
                    ButtonNode("_appleButton", "Game Center").Inactive(),
                }),
                ViewNode("SubMenuObj").Inactive().Children({
                    ButtonNode("_optionButton", "Options"),
                    ButtonNode("_helpButton", "Help"),
                    ButtonNode("_fishBookButton", "Fish book").Children({badge("_newMenuFishCollection")}),
                    ButtonNode("_friendsButton", "Friends"),
                }),
                ViewNode("MasterCupMenuObj").Inactive().Children({
                    ButtonNode("_masterButton", "Master cup"),
                    cover("_masterLockObj", "_masterButton", Code::MasterCup),
                    ImageNode("_masterEffectObj", "glow").Inactive(),
                }),
                ViewNode("PartnerMenuObj").Children({
                    ButtonNode("_partnerButton", "Partners").Children({badge("_newMarkPartnerRoom"), ImageNode("iconBtnPartner", ""),
                                                                       TextNode("textPartnerLevel")}),
                }),
                // A mark over a head, never in the way of a finger.
                ImageNode("partnerSelectedMark", "selected_mark")
                    .Do([](engine::GameObject& go) { go.GetComponent<engine::Image>()->raycastTarget = false; }),
                // A small stack that stands on the point over the touched
                // figure's head (its pivot is its bottom edge), so that it
                // leaves the figures' bodies to the touch.
                ViewNode("partnerMenu").Inactive().Size(120, 110).Add<Rivercast::Lobby_PartnerMenu>()
                    .Do([](engine::GameObject& go) { go.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f}; })
                    .Children({
                        ButtonNode("_talkButton", "Talk").Size(120, 50).At(0, 27.5f),
                        ButtonNode("_changeButton", "Change").Size(120, 50).At(0, -27.5f),
                    }),
                ButtonNode("_supplyBoxButton", "Supply boxes").Children({badge("_newMarkSupplyBox")}),
                ButtonNode("_dailyPackageButton", "Daily package").Children({ImageNode("_dailyPackageAniObj", "glow").Inactive()}),
                ButtonNode("_growPackageButton", "Growth package").Inactive(),
                ButtonNode("_coinPackageButton", "Coin package"),
                ButtonNode("_itemPackageShopButton", "Special package").Inactive(),
                ButtonNode("_adRewardButton", "Free rewards"),
                ButtonNode("_cafeButton", "Community").Inactive(),
            })
            .Add<LobbyViewController>()
            .BuildRoot(root);
    });
}
