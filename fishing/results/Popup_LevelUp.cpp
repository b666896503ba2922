/*
 * Carries the player's level-up from the jingle to the last unlock notice. Open stores the old
 * level and tier, reads the new level from the player data, starts the side effects and shows the
 * view with OK locked. The intro's end event comes back through ReceiveAnimationEvent, which
 * starts the loop and unlocks OK. BtnOk then either runs the continuation itself or starts a chain
 * in which closing one notice opens the next, with arrIndex and tbContentsunlockList as its state.
 */
#include "fishing/results/Popup_LevelUp.h"

#include <algorithm>

#include "data/tables/tb_Contentsunlock.h"
#include "data/tables/tb_Tier.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "platform/FacebookEvents.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"
#include "shop/ShopViewModel.h"

namespace Rivercast {

using Skerry::QX_Enum;

namespace {

constexpr const char* kIntroState = "fx_levelup";
constexpr const char* kEndEvent = "EventEndLevelUpAni";
constexpr int kByPlayerLevel = 1;

// Gives 0 while no player data exists; Open would then show 0, and UnlockRows would find nothing
// for an old level of 0 or more.
int PlayerLevel() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player ? player->PlayerLevel().Value() : 0;
}

// The level-up animation: the intro ends with the event that makes OK usable,
// then the loop plays.
std::shared_ptr<const engine::AnimatorController> LevelUpController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Popup_LevelUp";
    engine::AnimationClip intro{kIntroState, 1.0f, false, {}};
    intro.events.push_back(engine::AnimationEvent{1.0f, kEndEvent, {}, 0.0f, 0});
    controller->clips = {intro, engine::AnimationClip{Popup_LevelUp::kLoopState, 1.0f, true, {}}};
    controller->states = {engine::AnimatorState{kIntroState, kIntroState, 1.0f},
                          engine::AnimatorState{Popup_LevelUp::kLoopState, Popup_LevelUp::kLoopState, 1.0f}};
    // The controller is given no transition from intro to loop: the end event has to reach
    // EventEndLevelUpAni, which plays the loop.
    controller->defaultState = kIntroState;
    return controller;
}

} // namespace

void Popup_LevelUp::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_LevelUp", [](engine::GameObject& root) {
            engine::ViewNode("Popup_LevelUp")
                .Stretch()
                .Group()
                .Add<engine::Animator>([](engine::Animator& a) { a.SetController(LevelUpController()); })
                .Add<Popup_LevelUp>()
                .Children({TextNode("textNowLevel"), ButtonNode("btnTrans", "OK")})
                .BuildRoot(root);
        });
}

void Popup_LevelUp::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    if (!textNowLevel) textNowLevel = engine::FindWidget<engine::Text>(go, "textNowLevel");
    if (!btnTrans) btnTrans = engine::FindWidget<engine::Button>(go, "btnTrans");
    if (!ani) ani = go.GetComponent<engine::Animator>();
    RegisterMethod("OnBtnOkForAuto", &Popup_LevelUp::OnBtnOkForAuto);
    Wire();
}

void Popup_LevelUp::Wire() {
    // Keeps a repeated Awake from adding a second listener, which would call BtnOk twice for one
    // tap.
    if (wired_) return;
    wired_ = true;
    engine::Ref<Popup_LevelUp> self(this);
    if (auto* ok = btnTrans.get()) ok->onClick.AddListener([self] {
        if (self) self->BtnOk();
    });
}

void Popup_LevelUp::Open(int _oldPlayerLevel, int _oldTier, std::function<void()> didOk) {
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::Jingle_Levelup_Player);
    if (auto* ok = btnTrans.get()) ok->SetInteractable(false);
    oldPlayerLevel = _oldPlayerLevel;
    oldTier = _oldTier;
    // The player data must already hold the new level when Open is called; just the old level and
    // tier come in as arguments.
    nowplayerlevel = PlayerLevel();
    if (auto* text = textNowLevel.get()) text->text = std::to_string(nowplayerlevel);
    m_didOk = std::move(didOk);
    // The intro plays from its start at every opening of a pooled view.
    if (auto* animator = ani.get()) animator->Play(kIntroState, -1, 0.0f);

    // The timer starts together with the intro and ends in BtnOk directly, so it does not depend
    // on the button being unlocked.
    if (Skerry::QX_DataManager::Instance().isAutoPlay)
        Invoke("OnBtnOkForAuto", Skerry::QX_App::Instance()->GetGlobal(QX_Enum::eGlobal::AUTO_LEVEL_UP_CLOSE_TIME));

    if (const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>()) shop->CheckSpecialPackage();
    if (auto* facebook = Skerry::PlatformService::Facebook())
        facebook->LogEvent(Skerry::eFacebookEventType::Level, Skerry::eFacebookEventParam::Achieve_Level, nowplayerlevel);
    Skerry::QX_App::AnalyseTracklet(sys::Format("player_lv_{0}", nowplayerlevel));
    if (const auto partners = GameIoc::PartnerViewModel()) partners->CheckLevelUpFishbowles();
    CheckNewTier();
    Show();
}

void Popup_LevelUp::CheckNewTier() {
    const auto player = GameIoc::PlayerViewModel();
    const auto& data = Skerry::QX_DataManager::Instance().playerData;
    if (!player || !data) return;
    const auto tier = tb_Tier::Manager.GetItemByIndex(data->GetPlayerTier());
    if (!tier) return;
    // Both conditions must hold. With a current tier of index 3 that unlocks at level 20, reaching
    // 20 from tier 2 sets the lock; a player who was already in tier 3 gets nothing.
    if (nowplayerlevel >= tier->UnlockLv && oldTier < tier->Index) player->SetStageTierLock(true);
}

void Popup_LevelUp::EventEndLevelUpAni() {
    if (auto* animator = ani.get()) animator->Play(kLoopState);
    if (auto* ok = btnTrans.get()) ok->SetInteractable(true);
}

void Popup_LevelUp::ReceiveAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == kEndEvent) EventEndLevelUpAni();
}

std::vector<std::shared_ptr<tb_Contentsunlock>> Popup_LevelUp::UnlockRows(int oldLevel, int nowLevel) {
    std::vector<std::shared_ptr<tb_Contentsunlock>> rows;
    for (const auto& row : tb_Contentsunlock::Objects()) {
        if (row->ContentsUnlockCondType != kByPlayerLevel) continue;
        if (row->ContentsCode == static_cast<int>(eContentsUnlockCode::MasterCup)) continue;
        // The old level is excluded and the new one included: a rise from 4 to 6 takes the rows
        // for 5 and 6, and an unchanged level takes none.
        if (oldLevel < row->ContentsUnlockCondCount && row->ContentsUnlockCondCount <= nowLevel) rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->ContentsUnlockCondCount < b->ContentsUnlockCondCount;
    });
    return rows;
}

void Popup_LevelUp::BtnOk() {
    // The auto close and a tap can both come: the popup answers once per opening.
    if (!IsVisible) return;
    // Without this, a timer left from an opening that was tapped away could fire into the next one
    // and close it early.
    CancelInvoke("OnBtnOkForAuto");
    arrIndex = 0;
    tbContentsunlockList = UnlockRows(oldPlayerLevel, nowplayerlevel);
    if (!tbContentsunlockList.empty()) {
        // This popup is popped at the end of BtnOk while the notices still call back into it. The
        // handler therefore holds a Ref, and the list, the index and m_didOk must stay untouched
        // until the last notice has been opened.
        engine::Ref<Popup_LevelUp> self(this);
        didOpenUnLockContents = [self] {
            if (self) self->OpenUnLockContents();
        };
        OpenUnLockContents();
    } else {
        auto didOk = std::move(m_didOk);
        m_didOk = nullptr;
        if (didOk) didOk();
        // An exact match, so a rise that jumps over this level does not ask.
        if (nowplayerlevel == Skerry::QX_Define::REVIEW_LEVEL) {
            auto& texts = Skerry::QX_Localization::Instance();
            Skerry::QX_PopupManager::OpenPopupLobby(
                Skerry::ePopupType::ButtonType2, texts.GetText("Popup_Review_Info", Skerry::eTextCategory::Popup),
                texts.GetText("Popup_Review_Title", Skerry::eTextCategory::Popup),
                [] { QX_Util::OpenUrl(Skerry::QX_Define::ANDROID_REVIEW); });
        }
    }
    // The view is named because a notice, the review question or something the continuation opened
    // may lie on top by now.
    FlowNavigationHelper::Pop(this);
}

void Popup_LevelUp::OnBtnOkForAuto() { BtnOk(); }

void Popup_LevelUp::OpenUnLockContents() {
    if (arrIndex < 0 || arrIndex >= static_cast<int>(tbContentsunlockList.size())) return;
    const auto row = tbContentsunlockList[static_cast<std::size_t>(arrIndex)];
    // With two rows, index 0 gives 1 against 2, and the notice gets the handler that opens the
    // next one; index 1 gives 2 against 2, and that notice takes over m_didOk.
    const bool last = arrIndex + 1 == static_cast<int>(tbContentsunlockList.size());
    auto bag = FlowNavigationHelper::SpawnParam();
    bag->Set("popup_type", std::string("UnlockContents"));
    bag->Set("body", Skerry::QX_Localization::Instance().GetText(sys::Format("Contents_Unlock_{0}", row->ContentsCode),
                                                                 Skerry::eTextCategory::ContentsUnlock));
    if (last) {
        bag->Set("did_ok", m_didOk);
        m_didOk = nullptr;
        // Stored for the last row alone, which after the sort belongs to the highest unlock level
        // in the list.
        Skerry::QX_DataManager::Instance().unlockContentsType = row->ContentsCode;
    } else {
        bag->Set("did_ok", didOpenUnLockContents);
    }
    // Advanced before the push, so a notice that calls back at once already finds the next row.
    ++arrIndex;
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_MissionRewardReceiveNotify, bag);
}

} // namespace Rivercast
