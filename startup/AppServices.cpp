/*
 * Connects the application object, the tutorial manager and the data manager to the layers above
 * the framework, and runs the start-up loading. Install registers the scene object templates and
 * hands over callbacks, and StartupLoading is itself one of those. When it runs, it instantiates
 * the templates, loads the tables and brings up the managers one after another, so Install has to
 * come first. SetDefine and BillingProductIds read TableData, which is why both are reached after
 * its load has been awaited. The callbacks capture nothing and look up their managers and view
 * models when called.
 */
#include "startup/AppServices.h"

#include "missions/tutorial/TutorialManager.h"

#include "data/GlobalLookup.h"
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/services/PlatformServices.h"
#include "events/MailData.h"
#include "events/mastercup/MasterCupData.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_Platform.h"
#include "framework/QX_SceneManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "common/ClaimedRewards.h"
#include "items/ItemData.h"
#include "player/MyProfileViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/StatusBarViewController.h"
#include "missions/MissionData.h"
#include "missions/screens/MissionStageStoryManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "platform/JX_AdsManager.h"
#include "platform/PlatformService.h"
#include "platform/QX_CombineAds.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

namespace {

using Skerry::QX_App;

// Each name is used twice: as the end of the template path and as the object name that is searched
// for. A name changed here must also be changed in the paths written out in
// RegisterSceneTemplates.
constexpr const char* kSceneObjects[] = {"QX_SoundDesk", "MissionStageStoryManager", "TutorialManager"};

// Null while the UI manager has no top info, so callers test the result and skip their refresh.
StatusBarViewController* OverlayStatusBar() {
    auto* ui = Skerry::QX_UiManager::Instance();
    return ui->topInfo ? StatusBarViewController::Of(*ui->topInfo) : nullptr;
}

// An object already present under the name is kept, so running the loading again adds no second
// copy. That depends on the copy being renamed below, since the next search goes by that name. A
// missing template is logged and skipped, and the remaining names are still handled.
void MakeSceneObjects() {
    for (const char* name : kSceneObjects) {
        if (engine::GameObject::Find(name)) continue;
        const auto source = engine::Resources::Load<engine::ObjectTemplate>(std::string("Blueprints/Scene/") + name);
        if (!source) {
            engine::Log::Error(std::string("The scene object template Blueprints/Scene/") + name + " is missing");
            continue;
        }
        if (engine::GameObject* copy = engine::Instantiate(*source)) copy->SetName(name);
    }
}

} // namespace

void AppServices::RegisterSceneTemplates() {
    // The tutorial manager keeps its state in its own class; the object only
    // has to exist. The sound desk and the story manager are the components
    // of their objects.
    for (const char* name : kSceneObjects)
        engine::Resources::RegisterTemplate(std::string("Blueprints/Scene/") + name, [](engine::GameObject&) {});
    // The sound desk: the engine's audio manager with the audio content.
    engine::Resources::RegisterTemplate("Blueprints/Scene/QX_SoundDesk", &Skerry::QX_Sound::BuildDesk);
    // The loop above has already registered an empty builder under this path, as it did for the
    // sound desk. The registrations with real content rely on coming later and replacing it, so
    // the order must stay.
    engine::Resources::RegisterTemplate("Blueprints/Scene/MissionStageStoryManager", [](engine::GameObject& root) {
        root.AddComponent<MissionStageStoryManager>();
    });
}

void AppServices::Install() {
    RegisterSceneTemplates();
    // The hooks are matched by position: player update, stage select answer, nickname, level. The
    // two getters can be asked before there is player data and then answer an empty string and 0.
    TutorialManager::SetPlayerHooks({
        [](const Rivercast::Service::Param::Player& player) { GameIoc::PlayerViewModel()->UpdatePlayer(player); },
        [](const TutorialManager::StageSelectAnswer& answer) {
            if (const auto& player = Skerry::QX_DataManager::Instance().playerData)
                if (answer.stage_extras) player->UpdateStageExtra(*answer.stage_extras);
        },
        [] {
            const auto& player = Skerry::QX_DataManager::Instance().playerData;
            return player ? player->nickName : std::string();
        },
        [] {
            const auto& player = Skerry::QX_DataManager::Instance().playerData;
            return player ? player->PlayerLevel().Value() : 0;
        },
    });
    InstallClaimedRewardsReceiver();
    QX_App::Services services;
    services.loadingSequence = &AppServices::StartupLoading;
    services.global = &FindTbGlobal;
    services.startScreens = [](QX_App& app) {
        auto& localization = Skerry::QX_Localization::Instance();
        // An index outside the language list, such as -1 or the list's own size, leaves the
        // current language as it is. Init runs in either case, after the language has been chosen.
        if (app.language >= 0 && app.language < static_cast<int>(Skerry::QX_Define::aLanguage.size()))
            localization.SetCurrentLanguage(Skerry::QX_Define::aLanguage[static_cast<std::size_t>(app.language)]);
        localization.Init();
    };
    services.hasSession = [] {
        // HasInstance is tested before Instance is used, so without a UI manager the answer is
        // simply false.
        return Skerry::QX_DataManager::Instance().playerData && Skerry::QX_UiManager::HasInstance() &&
               Skerry::QX_UiManager::Instance()->topInfo;
    };
    services.openRestartPopup = [](std::function<void()> onOk) {
        Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                      Skerry::QX_Localization::Instance().GetProtocolResult(401), "", std::move(onOk),
                                      true);
    };
    // The view model is fetched anew on each call here and in the hook callbacks below, so Install
    // does not need one to exist yet.
    services.isMaxHook = [] { return GameIoc::PlayerViewModel()->IsMaxHook(); };
    services.getHook = [] { return GameIoc::PlayerViewModel()->GetHook(); };
    services.maxHook = [] { return GameIoc::PlayerViewModel()->MaxHook.Value(); };
    services.addHook = [](int count) { GameIoc::PlayerViewModel()->AddHook(count); };
    services.hookChargeRemainTime = [] { return GameIoc::PlayerViewModel()->hookChargeRemainTime; };
    services.setHookChargeRemainTime = [](int seconds) { GameIoc::PlayerViewModel()->hookChargeRemainTime = seconds; };
    services.refreshStatusBarHook = [] {
        if (auto* bar = OverlayStatusBar()) bar->RefreshHook();
    };
    services.showPlayerImage = [](QX_App::Texture picture) {
        auto profile = GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
        // A null picture leaves the stored thumbnail alone. The top info is then given whatever
        // the profile holds, so a call without a picture shows the stored one again.
        if (picture) profile->SetPlayerThumbnail(std::move(picture));
        auto* ui = Skerry::QX_UiManager::Instance();
        if (ui->topInfo) ui->topInfo->SetPlayerImage(profile->texturePlayerImage);
    };
    services.localizedText = [](const std::string& key, const std::string& category) {
        return Skerry::QX_Localization::Instance().GetText(key, category);
    };
    QX_App::SetServices(std::move(services));
    QX_App::SetGuestNotice([](int type, std::function<void()> didOk) {
        // Type 0 gives the login text and type 1 the purchase text. Any other type, say 2, gives
        // an empty key, for which the lookup is skipped and the popup opens with no text. The null
        // argument below fills the first callback's place, so didOk is passed as the second.
        const std::string key = type == 0 ? "Popup_Guest_Login" : type == 1 ? "Popup_Guest_Buy" : "";
        const std::string text = key.empty() ? "" : Skerry::QX_Localization::Instance().GetText(key, "Popup");
        Skerry::QX_PopupManager::Open2did(Skerry::ePopupType::ButtonType2, text, "", nullptr, std::move(didOk), false);
    });
    Skerry::QX_DataManager::SetDataFactory([](Skerry::QX_DataManager& manager) {
        // The fish, fish event and fish status records come with the
        // fishing scene (FishData::InstallDataObjects), which the start-up
        // does not link; every other data object is made here.
        manager.itemData = std::make_shared<ItemData>();
        manager.missionData = std::make_shared<MissionData>();
        // The registration is tested first, so asking for a partner's name before the partner view
        // model is registered gives an empty string instead of requesting that model.
        MissionData::SetPartnerNameSource([](int partnerIndex) {
            if (!GameIoc::ViewModel().IsRegistered<::PartnerViewModel>()) return std::string();
            return GameIoc::PartnerViewModel()->GetPartnerName(partnerIndex);
        });
        MissionData::ListenToAnswers();
        manager.masterCupData = std::make_shared<MasterCupData>();
        manager.mailData = std::make_shared<MailData>();
        manager.playerData = std::make_shared<PlayerData>();
        // A player who switched vibration off feels nothing from the first
        // fight on, before any option screen has read the setting.
        Skerry::QX_Vibration::LoadOnOff();
    });
}

// A coroutine that polls each manager's flag every 0.01 seconds and starts the next step once the
// flag is set. The application object is taken by reference and must outlive the whole sequence;
// the display is a Ref kept in the coroutine's frame and may go away on the way.
engine::Routine AppServices::StartupLoading(QX_App& app, engine::Ref<Skerry::ILoadingStepper> display) {
    // The Ref is resolved again at each step, so if the display is destroyed the progress reports
    // stop and the loading carries on. Capturing by reference works because the parameter lives in
    // the coroutine's frame across suspensions.
    auto step = [&display](float value) {
        if (Skerry::ILoadingStepper* stepper = display.get()) stepper->SetLoadingStep(value);
    };
    const auto wait = [] { return engine::WaitForSeconds(0.01f); };
    MakeSceneObjects();
    app.isViewFPS = false;
    co_await TableData::Instance().LoadAsync();
    Skerry::QX_UiManager::Instance()->SetLoading(false);
    SetDefine();
    step(0.1f);

    auto* pools = Skerry::QX_PoolManager::Instance();
    pools->Init(display, 0.2f, 0.8f);
    // One wait is taken before the flag is looked at, so there is a suspension here even when the
    // pools finish at once.
    co_await wait();
    while (!pools->bLoaded) co_await wait();

    step(0.82f);
    auto& data = Skerry::QX_DataManager::Instance();
    data.Init();
    while (!data.bInit) co_await wait();

    step(0.84f);
    Skerry::QX_Sound::Instance().Init();
    co_await wait();

    step(0.88f);
    auto* platform = Skerry::QX_Platform::Instance();
    platform->Init();
    while (!platform->bInit) co_await wait();

    step(0.92f);
    auto* scenes = Skerry::QX_SceneManager::Instance();
    scenes->Init();
    while (!scenes->bInit) co_await wait();

    step(0.96f);
    Skerry::QX_CombineAds::Instance()->Init(&app.gameObject());
    // Starts the billing connection without awaiting its result, which arrives later through
    // CallBackConnectBilling. A slow or failed connection therefore does not hold up the loading.
    InitializePlatform();
    co_await wait();

    Skerry::JX_AdsManager::Instance()->Init();
    step(1.0f);
    if (Skerry::ILoadingStepper* stepper = display.get()) stepper->FinishLoading();
    if (auto* bar = OverlayStatusBar()) bar->BindingReactive();
}

// Must run after the tables are loaded. A missing row leaves its constants at the values they had;
// for the hook time that is also logged.
void AppServices::SetDefine() {
    if (const auto slots = TableData::Instance().GetInventorySlot(1)) {
        Skerry::QX_Define::DEFAULT_INVENTORY_SLOT_COUNT = slots->DefaultSlotCount;
        Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT = slots->MaxSlotCount;
        Skerry::QX_Define::ADD_INVENTORY_SLOT_COUNT = std::vector<int>(slots->AddSlotCount.begin(), slots->AddSlotCount.end());
        Skerry::QX_Define::ADD_INVENTORY_SLOT_COST_INDEX = std::vector<int>(slots->CostIndex.begin(), slots->CostIndex.end());
        Skerry::QX_Define::ADD_INVENTORY_SLOT_COST = std::vector<int>(slots->Cost.begin(), slots->Cost.end());
    }
    if (const auto hook = TableData::Instance().GetDefinedvalue(18)) Skerry::QX_Define::HOOK_CHARGE_TIME = hook->Field1;
    else engine::Log::Warning("The defined value 18 (hook charge time) is missing");
}

std::vector<std::string> AppServices::BillingProductIds() {
    std::vector<std::string> ids;
    // Table order is kept and duplicates are not removed: ids "a", "", "0", "b", "a" give "a",
    // "b", "a".
    for (const auto& row : TableData::Instance().GetProductListRaw().Objects())
        if (!row->InappId.empty() && row->InappId != "0") ids.push_back(row->InappId);
    return ids;
}

void AppServices::InitializePlatform() {
    auto* service = Skerry::PlatformService::Instance();
    service->Initialize();
    // The answer can come after the application object is gone, so its existence is tested before
    // it is told.
    service->Iap().ConnectBilling(BillingProductIds(), [](bool success) {
        if (QX_App::HasInstance()) QX_App::Instance()->CallBackConnectBilling(success);
    });
}

} // namespace Rivercast
