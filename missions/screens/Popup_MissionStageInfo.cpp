/*
 * Builds and runs the popup that shows one mission record and lets the player accept, claim or
 * give it up. The template lays out named nodes, Awake finds them by those names and wires the
 * taps, and Show fills them from the record it is handed. Accept, claim and give-up each have two
 * paths: with a server, the model changes when the answer arrives; without one, the change is made
 * locally at once. The caller's done action moves through the popup as a single shared function:
 * Hide runs it on a plain close, while a claim passes it on to the step after the reward notice.
 * Because answers and notices can arrive after the popup is gone, callbacks hold it through a Ref
 * and test that before use.
 */
#include "missions/screens/Popup_MissionStageInfo.h"

#include <string>

#include "common/Popup_CommonItemInfo.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/ViewParts.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "missions/MissionData.h"
#include "missions/screens/IMissionInGameUi.h"
#include "missions/screens/MissionStageStoryManager.h"
#include "missions/screens/RewardSlots.h"
#include "missions/tutorial/TutorialManager.h"
#include "protocol/HoldUntilAnswered.h"

using Rivercast::FlowNavigationHelper;
using Skerry::SetShown;

namespace {

using Skerry::OnClick;

// False without an app object, and also when the local mission data cheat is on, even if a server
// is connected. Accept, Claim and OnBtnGiveUp all choose their path by this test, so one mission
// action does not mix the two kinds of data.
bool Connected() {
    const auto* app = Skerry::QX_App::Instance();
    return app && app->IsConnectServer() && !app->CheatUseLocalMissionData;
}

// Can be null; the callers here test the pointer before they use it.
std::shared_ptr<MissionData> Model() { return Skerry::QX_DataManager::Instance().missionData; }

// Moves the tutorial on when the accepted mission is the radar one; any other index does nothing.
// Both paths of Accept end here.
void RadarCheck(int missionIndex) {
    if (missionIndex == TutorialManager::PREDATOR_RADAR_MISSION_INDEX) TutorialManager::Instance()->SetTutorialPredatorRadar(1);
}

} // namespace

// The node names are a contract with Awake, which looks them up as strings: a name changed here
// and not there leaves the matching field null.
void Popup_MissionStageInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MissionStageInfo", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_MissionStageInfo");
            node.Stretch().Group().Add<Popup_MissionStageInfo>();
            engine::ViewNode info("missionInfoObj");
            info.Children({engine::TextNode("Text_Title"), engine::TextNode("Text_Name"), engine::TextNode("Text_Info"),
                           engine::TextNode("Text_Progress"), engine::RawImageNode("Icon_Image")});
            // The buttons of each state: accept a waiting mission, give up or
            // close a running one, claim a finished one, close a done one.
            info.Child(engine::ViewNode("status_0").Inactive().Children({engine::ButtonNode("Button_Accept", "Accept")}));
            // Both buttons sit in one panel, so a running mission that is not sudden can be given
            // up or just closed.
            info.Child(engine::ViewNode("status_1").Inactive().Children(
                {engine::ButtonNode("Button_GiveUp", "Give up"), engine::ButtonNode("Button_Ok", "OK")}));
            info.Child(engine::ViewNode("status_2").Inactive().Children({engine::ButtonNode("Button_Claim", "Claim")}));
            info.Child(engine::ViewNode("status_3").Inactive().Children({engine::ButtonNode("Button_Done", "OK")}));
            // Stands in for the numbered panels while a sudden mission runs. It offers no OK
            // button, so the popup is then closed through Button_Close.
            info.Child(engine::ViewNode("statusSuddenProgress").Inactive().Children(
                {engine::ButtonNode("Button_SuddenGiveUp", "Give up")}));
            // The slots are told apart by their number, reward_0 and up, while the parts inside
            // share the same names in each slot. Awake therefore finds the slot first and searches
            // for the parts within it.
            for (int i = 0; i < kRewardSlots; ++i)
                info.Child(engine::ButtonNode("reward_" + std::to_string(i)).Inactive().Children({
                    engine::RawImageNode("rewardBg"),
                    engine::ViewNode("rewardIcon").Inactive().Add<AtlasImage>(),
                    engine::TextNode("txtRewardCount"),
                }));
            info.Child(engine::ViewNode("storyBtnParent").Inactive().Children(
                {engine::ButtonNode("Button_StartStory", "Story"), engine::ButtonNode("Button_EndStory", "Ending")}));
            // The detail is a node of its own beside the close button, so a claim can hide the
            // whole detail at once and leave the popup itself alive.
            node.Child(std::move(info));
            node.Child(engine::ButtonNode("Button_Close", "Close"));
            node.BuildRoot(root);
        });
}

void Popup_MissionStageInfo::Awake() {
    PopupViewController::Awake();
    // Wiring must happen once: a second pass would append the reward slots again and add further
    // tap handlers to the same buttons.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // References that are already set are kept; the lookup by name only fills the ones still
    // empty.
    if (!missionInfoObj) missionInfoObj = engine::FindChild(go, "missionInfoObj");
    if (statusObjs.empty())
        for (int i = 0; i < kStatusCount; ++i) statusObjs.emplace_back(engine::FindChild(go, "status_" + std::to_string(i)));
    if (!statusSuddenProgressObjs) statusSuddenProgressObjs = engine::FindChild(go, "statusSuddenProgress");
    if (!missionTitle) missionTitle = engine::FindWidget<engine::Text>(go, "Text_Title");
    if (!missionName) missionName = engine::FindWidget<engine::Text>(go, "Text_Name");
    if (!missionInfo) missionInfo = engine::FindWidget<engine::Text>(go, "Text_Info");
    if (!missionProgress) missionProgress = engine::FindWidget<engine::Text>(go, "Text_Progress");
    if (!missionImage) missionImage = engine::FindWidget<engine::RawImage>(go, "Icon_Image");
    if (!btnClose) btnClose = engine::FindWidget<engine::Button>(go, "Button_Close");
    btnAccept = engine::FindWidget<engine::Button>(go, "Button_Accept");
    btnOkClose = engine::FindWidget<engine::Button>(go, "Button_Ok");
    btnClaim = engine::FindWidget<engine::Button>(go, "Button_Claim");
    btnGiveUp = engine::FindWidget<engine::Button>(go, "Button_GiveUp");
    btnSuddenGiveUp = engine::FindWidget<engine::Button>(go, "Button_SuddenGiveUp");
    storyBtnParent = engine::FindChild(go, "storyBtnParent");
    btnStartStory = engine::FindWidget<engine::Button>(go, "Button_StartStory");
    btnEndStory = engine::FindWidget<engine::Button>(go, "Button_EndStory");
    using P = Popup_MissionStageInfo;
    // The four reward lists grow together, with a null entry where a part is missing, so one index
    // means the same slot in all of them. Show relies on this when it checks only the size of
    // btnReward.
    for (int i = 0; i < kRewardSlots; ++i) {
        engine::GameObject* slot = engine::FindChild(go, "reward_" + std::to_string(i));
        btnReward.emplace_back(slot ? slot->GetComponent<engine::Button>() : nullptr);
        rewardIcon.emplace_back(slot ? engine::FindWidget<AtlasImage>(*slot, "rewardIcon") : nullptr);
        rewardBg.emplace_back(slot ? engine::FindWidget<engine::RawImage>(*slot, "rewardBg") : nullptr);
        txtRewardCount.emplace_back(slot ? engine::FindWidget<engine::Text>(*slot, "txtRewardCount") : nullptr);
        // The slot number is captured by value, so each button keeps its own number after the loop
        // has moved on.
        OnClick<P>(btnReward.back().get(), this, [i](P& p) { p.OnBtnRewardItemInfo(i); });
    }
    OnClick<P>(btnClose.get(), this, [](P& p) { p.OnBtnClose(); });
    OnClick<P>(btnAccept.get(), this, [](P& p) { p.OnBtnOk(1); });
    OnClick<P>(btnOkClose.get(), this, [](P& p) { p.OnBtnOk(2); });
    // Button_Done has no field of its own. It belongs to the panel of a finished and claimed
    // mission, and closes like the OK button.
    OnClick<P>(engine::FindWidget<engine::Button>(go, "Button_Done"), this, [](P& p) { p.OnBtnOk(2); });
    OnClick<P>(btnClaim.get(), this, [](P& p) { p.OnBtnOk(3); });
    OnClick<P>(btnGiveUp.get(), this, [](P& p) { p.OnBtnGiveUp(); });
    OnClick<P>(btnSuddenGiveUp.get(), this, [](P& p) { p.OnBtnGiveUp(); });
    OnClick<P>(btnStartStory.get(), this, [](P& p) { p.OnBtnReplayMissionStory(0); });
    OnClick<P>(btnEndStory.get(), this, [](P& p) { p.OnBtnReplayMissionStory(1); });
}

void Popup_MissionStageInfo::Show(const Skerry::ParametersReader& parameters) {
    // Cleared first and set again as the last step, so a tap on a reward is ignored while the
    // slots are being filled.
    isShowComplete = false;
    PopupViewController::Show(parameters);
    // A claim in an earlier showing may have left the detail hidden.
    if (auto* info = missionInfoObj.get()) info->SetActive(true);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    // Starts a new claim cycle. Claim takes the done action only while this is empty, so a
    // leftover from the last showing would keep the new action from being taken.
    _claimDone.reset();
    isSuddenMissionRewardComplete = false;
    nowMissionDataInfo = parameters.GetValueOrDefault<std::shared_ptr<MissionDataInfo>>("mission_data", nullptr);
    // Works on a copy, with a default record in place of a null one, so the lines below need no
    // null test. The member itself stays null, and the button handlers check it themselves.
    const MissionDataInfo shown = nowMissionDataInfo ? *nowMissionDataInfo : MissionDataInfo{};
    if (auto* text = missionTitle.get()) text->text = TableExtension::GetMissionTitle(shown.missionIndex);
    if (auto* text = missionName.get())
        text->text = MissionData::GetMissionName(TableExtension::Text("MissionName_", shown.actionIndex, "MissionName"), shown);
    if (auto* text = missionInfo.get()) text->text = TableExtension::GetMissionInfo(shown.missionIndex);
    // A record with 3 of 10 done reads "(3 / 10)".
    if (auto* text = missionProgress.get()) text->text = sys::Format("({0} / {1})", shown.nowCount, shown.target_count);
    // The mission's picture; none when the resources lack it.
    if (auto* image = missionImage.get())
        image->texture = Skerry::QX_App::GetTextureIcon(Skerry::QX_Enum::eIconType::MissionStageInfo, shown.missionStageInfoImageId);
    const int status = static_cast<int>(shown.missionStatus);
    const bool sudden = shown.missionType == static_cast<int>(eMissionType::Sudden);
    const bool suddenProgress = sudden && shown.missionStatus == eMissionStatus::Progress;
    // The status value is the panel's index, so at most one panel shows. With a running sudden
    // mission they are all off and the panel below takes their place.
    for (int i = 0; i < static_cast<int>(statusObjs.size()); ++i)
        if (auto* panel = statusObjs[i].get()) panel->SetActive(i == status && !suddenProgress);
    if (auto* panel = statusSuddenProgressObjs.get()) panel->SetActive(suddenProgress);
    // The popup object can be shown again for another mission, so slots from the last one are
    // hidden before the new rewards are placed.
    for (std::size_t i = 0; i < btnReward.size(); ++i) {
        SetShown(btnReward[i], false);
        SetShown(rewardIcon[i], false);
    }
    // Rewards beyond the slots are dropped. Positions are kept, not closed up: a row of 501, 0,
    // 502 fills slots 0 and 2 and leaves slot 1 hidden, so a slot number is also the index into
    // the record.
    for (std::size_t i = 0; i < shown.rewardIndex.size() && i < btnReward.size(); ++i) {
        const int item = shown.rewardIndex[i];
        if (item == 0) continue; // an empty position of the row
        SetShown(btnReward[i], true);
        SetShown(rewardIcon[i], true);
        // Partner items take their sprite name from a different lookup than other items, so the
        // kind is tested first.
        if (auto* icon = rewardIcon[i].get())
            icon->SetSpriteName(ResourceHelper::IsPartnerItemFromIndex(item) ? ResourceHelper::PartnerItemSpriteName(item)
                                                                             : ResourceHelper::ItemSpriteName(item));
        RewardSlots::ShowRarityBackground(rewardBg[i], item);
        if (auto* text = txtRewardCount[i].get())
            text->text = sys::Format("{0}", i < shown.rewardCount.size() ? shown.rewardCount[i] : 0);
    }
    // Story replay is offered for sudden and stage missions that are running or complete. The
    // opening can be replayed in both states; the ending button is visible too, but can be pressed
    // only once the mission is complete.
    const bool storied = (sudden || shown.missionType == static_cast<int>(eMissionType::Stage)) &&
                         (shown.missionStatus == eMissionStatus::Progress || shown.missionStatus == eMissionStatus::Complete);
    SetShown(storyBtnParent, storied);
    SetShown(btnStartStory, storied);
    SetShown(btnEndStory, storied);
    if (storied) {
        if (auto* b = btnStartStory.get()) b->SetInteractable(true);
        if (auto* b = btnEndStory.get()) b->SetInteractable(shown.missionStatus == eMissionStatus::Complete);
    }
    isShowComplete = true;
}

void Popup_MissionStageInfo::Hide() {
    // Taken out of the member before it runs, so a second Hide finds nothing to run. After a claim
    // the member is already empty, because the action has moved to _claimDone.
    auto done = std::move(m_didOk);
    // A moved-from function has no specified content, so it is emptied explicitly.
    m_didOk = nullptr;
    // A claimed sudden mission's action runs here when the next step has not
    // run it yet (the unlock guide came first); a stage mission's is handed
    // on by the next step.
    if (_claimDone && isSuddenMissionRewardComplete && *_claimDone) {
        // Moved out of the shared function and then cleared there, so the next step, which holds
        // the same pointer, finds it empty if it runs later.
        done = std::move(*_claimDone);
        *_claimDone = nullptr;
    }
    if (done) done();
    isShowComplete = false;
    PopupViewController::Hide();
}

// The back key closes a running or complete mission while its detail is visible. In the other
// states it is refused, and also after a claim has hidden the detail, when the reward notice leads
// on. Without a record there is nothing to hold the player for.
bool Popup_MissionStageInfo::IsCloseableAsBackKey() {
    if (!nowMissionDataInfo) return true;
    const auto status = nowMissionDataInfo->missionStatus;
    const bool detailShown = missionInfoObj && missionInfoObj->activeSelf();
    return (status == eMissionStatus::Progress || status == eMissionStatus::Complete) && detailShown;
}

void Popup_MissionStageInfo::OnBtnClose() { FlowNavigationHelper::Pop(this); }

// The kinds are set by the taps wired in Awake: 1 accepts, 2 closes, 3 claims. Other values do
// nothing.
void Popup_MissionStageInfo::OnBtnOk(int kind) {
    switch (kind) {
    case 1: Accept(); break;
    case 2: FlowNavigationHelper::Pop(this); break;
    case 3: Claim(); break;
    default: break;
    }
}

void Popup_MissionStageInfo::Accept() {
    if (!nowMissionDataInfo) return;
    // Copied out so that the answer can still use it when the popup no longer exists or shows
    // another record.
    const int index = nowMissionDataInfo->missionIndex;
    const engine::Ref<Popup_MissionStageInfo> self(this);
    if (Connected()) {
        // The popup stays open until the server agrees; without a successful answer it is neither
        // closed nor is the mission marked as accepted.
        Rivercast::HoldUntilAnswered(MissionData::RequestMissionAccept(index), Skerry::RequestGuard::Take(btnAccept.get()))
            ->OnSuccess(
            [self, index](const Rivercast::Service::MissionAcceptService::ResponseContext& answer) {
                // The model is updated before the popup closes, so whatever runs on closing
                // already sees the accepted state. This and the tutorial check do not depend on
                // the popup still being there.
                if (auto model = Model(); model && answer.mission) model->SetMissionDataInfo(*answer.mission, 0);
                if (auto* popup = self.get()) FlowNavigationHelper::Pop(popup);
                RadarCheck(index);
            });
        return;
    }
    // Without a server the story manager's current stage mission is set to running in place of the
    // model update.
    MissionStageStoryManager::Instance()->SetNowStageMissionStatusForOffLine(static_cast<int>(eMissionStatus::Progress));
    FlowNavigationHelper::Pop(this);
    RadarCheck(index);
}

void Popup_MissionStageInfo::Claim() {
    if (!nowMissionDataInfo) return;
    const engine::Ref<Popup_MissionStageInfo> self(this);
    // The done action is taken here, so that it runs once: by the next step
    // or, for a sudden mission, at whichever of the next step and the hide
    // comes first.
    // Taken once per showing: a later answer finds it taken and keeps it.
    auto keep = [self] {
        // Two conditions guard the move: the popup still exists, and nothing has been taken in
        // this showing. The shared pointer lets Hide and the next step see the same function, so
        // whichever empties it first is the one that runs it.
        if (auto* popup = self.get(); popup && !popup->_claimDone) {
            popup->_claimDone = std::make_shared<std::function<void()>>(std::move(popup->m_didOk));
            popup->m_didOk = nullptr;
        }
    };
    if (Connected()) {
        Rivercast::HoldUntilAnswered(MissionData::RequestMissionReward(nowMissionDataInfo->missionIndex),
                                     Skerry::RequestGuard::Take(btnClaim.get()))
            ->OnSuccess([self, keep](const Rivercast::Service::MissionRewardService::ResponseContext& answer) {
                // The type is read from the answer, not from the record on screen. An answer
                // without a mission counts as not sudden and leaves the mission model as it is.
                const bool sudden = answer.mission && answer.mission->type == static_cast<int>(eMissionType::Sudden);
                if (auto model = Model(); model && answer.mission) {
                    // A claimed sudden mission leaves the model entirely, while other kinds stay
                    // in it with their new state.
                    if (sudden) model->RemoveMissionDataInfo(answer.mission->mission_idx);
                    else model->SetMissionDataInfo(*answer.mission, 0);
                }
                auto* popup = self.get();
                // A popup that was hidden has already run its done action in Hide, so this branch
                // leaves the claim steps out and only applies the rewards. Lists absent from the
                // answer are passed as empty ones.
                if (!popup || !popup->IsVisible) {
                    // Closed before the answer: the rewards reach the models
                    // without a notice over the screen shown now.
                    ::Popup_MissionRewardReceiveNotify::ApplyRewards(
                        {answer.player, answer.reward_items.value_or(decltype(answer.reward_items)::value_type{}),
                         answer.reward_partner_invens.value_or(decltype(answer.reward_partner_invens)::value_type{}),
                         answer.reward_supply_boxes.value_or(decltype(answer.reward_supply_boxes)::value_type{})});
                    return;
                }
                SetShown(popup->missionInfoObj, false);
                // Set before the notice opens, since both Hide and the notice's callback read it
                // to decide who runs the done action.
                popup->isSuddenMissionRewardComplete = sudden;
                // Must come before the notice: if the popup were hidden with the action still in
                // m_didOk, Hide would run it at once, ahead of the steps that follow a claim.
                keep();
                Skerry::QX_PopupManager::PopupMissionRewardReceiveNotify(
                    answer.player, answer.reward_currencies,
                    answer.reward_items.value_or(decltype(answer.reward_items)::value_type{}),
                    answer.reward_partner_invens.value_or(decltype(answer.reward_partner_invens)::value_type{}),
                    answer.reward_gifts.value_or(decltype(answer.reward_gifts)::value_type{}), answer.reward_exp,
                    answer.reward_supply_boxes.value_or(decltype(answer.reward_supply_boxes)::value_type{}), [self] {
                        if (auto* p = self.get()) p->OnCompleteRewardReceiveNotify();
                    });
            });
        return;
    }
    // The local path reaches the same point as an answer does: status set, detail hidden, action
    // taken, notice opened. Here the sudden flag comes from the shown record, as there is no
    // answer to read it from.
    MissionStageStoryManager::Instance()->SetNowStageMissionStatusForOffLine(static_cast<int>(eMissionStatus::Complete));
    isSuddenMissionRewardComplete = nowMissionDataInfo->missionType == static_cast<int>(eMissionType::Sudden);
    SetShown(missionInfoObj, false);
    keep();
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("did_ok", std::function<void()>([self] {
        if (auto* p = self.get()) p->OnCompleteRewardReceiveNotify();
    }));
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_MissionRewardReceiveNotify, parameters);
}

void Popup_MissionStageInfo::OnCompleteRewardReceiveNotify() {
    // The next step holds the popup only by value: it may run after the
    // popup has hidden (behind the unlock guide).
    const bool sudden = isSuddenMissionRewardComplete;
    // If no action was taken, an empty function stands in, so the next step can dereference the
    // pointer without a test.
    auto done = _claimDone ? _claimDone : std::make_shared<std::function<void()>>();
    auto next = [sudden, done] {
        // Emptying the shared function before the call makes the action run once. For a sudden
        // mission with the unlock guide open, the popup closes first and Hide runs the action;
        // when the guide ends, this finds it empty and does nothing more.
        auto action = std::move(*done);
        *done = nullptr;
        if (sudden) {
            if (action) action();
            return;
        }
        // For other missions the action is handed to the story check, which takes over from here.
        // Hide leaves it alone in this case, so it is still there when the guide comes first.
        auto* manager = MissionStageStoryManager::Instance();
        if (auto model = Model()) {
            const auto* page = manager->inGameUi.get();
            // Refreshed before the story check starts. Stage index 0 is used when no in-game page
            // is registered.
            model->isAllClearStageMission = model->IsAllClearStageMission(page ? page->MissionStageIndex() : 0);
        }
        manager->CheckStageMissionStory(std::move(action));
    };
    // With no newly unlocked content the next step runs right away, before this popup closes.
    // Otherwise it waits as the guide's done action.
    if (Skerry::QX_DataManager::Instance().unlockContentsType <= 0) {
        next();
    } else {
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("did_ok", std::function<void()>(next));
        FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_ContentsOpenGuide, parameters);
    }
    // Reached on both branches, so the popup closes without waiting for the guide.
    FlowNavigationHelper::Pop(this);
}

void Popup_MissionStageInfo::OnBtnGiveUp() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!nowMissionDataInfo) return;
    if (!Connected()) {
        AfterGiveUp();
        return;
    }
    const engine::Ref<Popup_MissionStageInfo> self(this);
    // The guard covers both give-up buttons and OK, as the two panels share this request.
    Rivercast::HoldUntilAnswered(MissionData::RequestMissionGiveup(nowMissionDataInfo->missionIndex),
                                 Skerry::RequestGuard::Take({btnGiveUp.get(), btnSuddenGiveUp.get(), btnOkClose.get()}))
        ->OnSuccess([self](const Rivercast::Service::MissionGiveupService::ResponseContext&) {
            if (auto* popup = self.get()) popup->AfterGiveUp();
        });
}

void Popup_MissionStageInfo::AfterGiveUp() {
    // The popup's own pointer keeps the record alive even if the model held the only other one.
    if (auto model = Model(); model && nowMissionDataInfo) model->RemoveMissionDataInfo(nowMissionDataInfo->missionIndex);
    auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    // A page that is missing or does not offer this interface gives null, and the update is
    // skipped. It comes after the removal, so the page is told once the mission has left the
    // model.
    if (auto* ui = dynamic_cast<IMissionInGameUi*>(page)) ui->SetBtnStageMissionInfo();
    FlowNavigationHelper::Pop(this);
}

void Popup_MissionStageInfo::OnBtnReplayMissionStory(int kind) {
    if (kind != 0 && kind != 1) return;
    // 0 replays the story from the waiting state and 1 the one from the reward state, matching the
    // two story buttons.
    MissionStageStoryManager::Instance()->ReplayMissionStageStory(
        nowMissionDataInfo, kind == 0 ? eStageMissionStoryStartType::Wait : eStageMissionStoryStartType::Reward);
}

void Popup_MissionStageInfo::OnBtnRewardItemInfo(int slot) {
    if (!isShowComplete || !nowMissionDataInfo) return;
    const auto& items = nowMissionDataInfo->rewardIndex;
    const auto& counts = nowMissionDataInfo->rewardCount;
    // The slot indexes the record directly, so it is checked against the record's own length and
    // not against the number of buttons.
    if (slot < 0 || slot >= static_cast<int>(items.size())) return;
    // A missing count becomes 0, as in Show: with three items and two counts, slot 2 opens with a
    // count of 0.
    const int count = slot < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(slot)] : 0;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(items[static_cast<std::size_t>(slot)], count, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}
