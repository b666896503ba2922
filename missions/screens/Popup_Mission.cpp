/*
 * Runs the mission popup: three tabs for stage, daily and achievement missions, each listing cells
 * copied from a hidden prototype. Show initialises the tabs, then SetData shows the selected one,
 * which takes its records from the shared MissionData model, sorts them and builds the cells. When
 * Connected, a claim goes to the server, its answer is merged into the model, the lists are
 * redrawn and the reward notice opens. Offline, the daily tab completes its records locally and
 * achievement claims do nothing. Answers reach the tabs through engine::Ref or a message, since
 * the popup may be gone by then.
 */
#include "missions/screens/Popup_Mission.h"

#include <algorithm>
#include <string>

#include "common/Popup_CommonItemInfo.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/ViewParts.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "missions/screens/MissionStageStoryManager.h"
#include "missions/screens/RewardSlots.h"
#include "missions/screens/Popup_DailyCompleteReward.h"
#include "missions/tutorial/Popup_Help.h"
#include "protocol/HoldUntilAnswered.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Skerry::QX_Sound;
using Skerry::SetShown;
using RewardAnswer = Rivercast::Service::MissionRewardService::ResponseContext;

namespace {

using Skerry::ClearChildren;
using Skerry::OnClick;

std::shared_ptr<MissionData> Model() { return Skerry::QX_DataManager::Instance().missionData; }

// Decides whether a claim is sent to the server or settled locally. With the local mission data
// setting on, the answer is no even when the server is connected; a missing app also counts as not
// connected.
bool Connected() {
    const auto* app = Skerry::QX_App::Instance();
    return app && app->IsConnectServer() && !app->CheatUseLocalMissionData;
}

// The parent's cells made anew from the prototype, one a row, named prefix
// and the row's index and set up by setUp(cell, row, index); the prototype
// stays, hidden.
template <class Unit, class Rows, class SetUp>
void FillCells(engine::GameObject& parent, engine::GameObject& prototype, const Rows& rows, const std::string& prefix,
               std::vector<engine::Ref<Unit>>& cells, SetUp setUp) {
    // The references go before the objects they point to. The prototype is a child of the same
    // parent, so it is named to ClearChildren to be spared; without it the next fill would have
    // nothing to copy.
    cells.clear();
    ClearChildren(parent, &prototype);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(prototype, &parent.transform());
        // The prototypes are built inactive, so a copy has to be switched on before it can show.
        go->SetActive(true);
        go->SetName(prefix + std::to_string(i));
        // A copy without the expected component stays in the parent but is neither set up nor
        // listed.
        if (auto* cell = go->GetComponent<Unit>()) {
            setUp(*cell, rows[i], static_cast<int>(i));
            cells.emplace_back(cell);
        }
    }
}

void SetStripX(const engine::Ref<engine::GameObject>& strip, float x) {
    if (auto* go = strip.get())
        if (auto* rect = go->GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
}

// Moves the list back to its start, so that a refilled list does not open at the scroll offset of
// the one before it.
void SetContentToStart(const engine::Ref<engine::GameObject>& content) {
    if (auto* go = content.get())
        if (auto* rect = go->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
}

// The one test behind the reward marks of the sub-tabs and the main tabs. A null record counts as
// nothing to claim, and so does an empty list.
bool AnyInReward(const MissionData::InfoList& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const auto& info) { return info && info->missionStatus == eMissionStatus::Reward; });
}

// The claimed rewards are listed; when the notice closes the unlock guide
// follows when a content was unlocked (and the rule lets it).
void ApplyRewardsUnseen(const RewardAnswer& answer);
bool MissionPopupShown();

void OpenRewardNotice(const RewardAnswer& answer, std::function<bool(int)> guideFor) {
    if (!MissionPopupShown()) {
        ApplyRewardsUnseen(answer);
        return;
    }
    auto done = [guideFor] {
        // Read when the notice closes, not when the answer arrives, so an unlock recorded while
        // the notice is up still counts.
        const int unlocked = Skerry::QX_DataManager::Instance().unlockContentsType;
        // The caller supplies the rule. Single claims accept any value above 0, while the
        // all-complete claim also leaves out 4; a value of 0 opens no guide under either.
        if (!guideFor(unlocked)) return;
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("did_ok", std::function<void()>{});
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_ContentsOpenGuide, parameters);
    };
    // Lists that the answer may leave out are replaced by empty ones of the same type, so the
    // notice is handed a real list in each place.
    Skerry::QX_PopupManager::PopupMissionRewardReceiveNotify(
        answer.player, answer.reward_currencies, answer.reward_items.value_or(decltype(answer.reward_items)::value_type{}),
        answer.reward_partner_invens.value_or(decltype(answer.reward_partner_invens)::value_type{}),
        answer.reward_gifts.value_or(decltype(answer.reward_gifts)::value_type{}), answer.reward_exp,
        answer.reward_supply_boxes.value_or(decltype(answer.reward_supply_boxes)::value_type{}), std::move(done));
}

// Whether the mission popup still shows: a claim answered after it closed
// brings its rewards into the models without a notice over the screen the
// player is on now.
bool MissionPopupShown() {
    // A popup that exists but is not visible counts as not shown, just like one that cannot be
    // found.
    auto* popup = FlowNavigationHelper::GetPopupViewController<Skerry::ViewController>(ePopupUi::Popup_Mission);
    return popup && popup->IsVisible;
}

void ApplyRewardsUnseen(const RewardAnswer& answer) {
    ::Popup_MissionRewardReceiveNotify::ApplyRewards(
        {answer.player, answer.reward_items.value_or(decltype(answer.reward_items)::value_type{}),
         answer.reward_partner_invens.value_or(decltype(answer.reward_partner_invens)::value_type{}),
         answer.reward_supply_boxes.value_or(decltype(answer.reward_supply_boxes)::value_type{})});
}

// Does nothing when there is no model or the answer carries no mission. Callers run it before
// redrawing, because the redraw reads the records.
void MergeAnswerMission(const RewardAnswer& answer) {
    if (auto model = Model(); model && answer.mission) model->SetMissionDataInfo(*answer.mission, 0);
}

// The two buttons are the two looks of one sub-tab, 0 unselected and 1 selected; SetLook shows one
// of them at a time.
template <class Unit>
engine::ViewNode TabUnitNode(const std::string& name) {
    return engine::ViewNode(name).Inactive().Add<Unit>().Children({
        engine::ButtonNode("button_0", "Tab"),
        engine::ButtonNode("button_1", "Tab"),
        engine::ImageNode("rewardMark", "new_mark").Inactive(),
    });
}

// The cell is itself a button, which MissionListUnit takes as btnSelect; the claim and reward
// buttons are separate buttons inside it. It starts inactive because it serves as the prototype.
template <class Unit>
engine::ViewNode CellNode(const std::string& name) {
    engine::ViewNode cell = engine::ButtonNode(name);
    cell.Inactive().Add<Unit>().Children({engine::TextNode("txtTitle"), engine::TextNode("txtName"), engine::TextNode("txtAchieveCount")});
    for (int i = 0; i < MissionListUnit::kStatusCount; ++i) {
        engine::ViewNode status("status_" + std::to_string(i));
        status.Inactive();
        // The claim button exists only inside the Reward status child. Refresh shows just the
        // child of the current status, so the button appears only while the mission can be
        // claimed.
        if (i == static_cast<int>(eMissionStatus::Reward)) status.Child(engine::ButtonNode("btnClaim", "Claim"));
        cell.Child(std::move(status));
    }
    for (int i = 0; i < MissionListUnit::kRewardSlots; ++i)
        cell.Child(engine::ButtonNode("reward_" + std::to_string(i)).Inactive().Children({
            engine::RawImageNode("rewardBg"),
            engine::ViewNode("rewardIcon").Inactive().Add<AtlasImage>(),
            engine::TextNode("rewardCount"),
        }));
    return cell;
}

} // namespace

// ---- the cells ----

void MissionListUnit::Awake() {
    // SetData calls this as well, so it can run more than once. A second pass would append every
    // slot again and add a second set of click listeners.
    if (_wired) return;
    _wired = true;
    // Found among the cell's own children: a cell is a copy of its template.
    engine::GameObject& go = gameObject();
    txtTitle = engine::FindWidget<engine::Text>(go, "txtTitle");
    txtName = engine::FindWidget<engine::Text>(go, "txtName");
    txtAchieveCount = engine::FindWidget<engine::Text>(go, "txtAchieveCount");
    for (int i = 0; i < kStatusCount; ++i) statusObj.emplace_back(engine::FindChild(go, "status_" + std::to_string(i)));
    for (int i = 0; i < kRewardSlots; ++i) {
        engine::GameObject* slot = engine::FindChild(go, "reward_" + std::to_string(i));
        // A missing slot still adds an empty reference to each of the four lists. They keep equal
        // lengths, and the slot number stays a valid index into all of them.
        btnReward.emplace_back(slot ? slot->GetComponent<engine::Button>() : nullptr);
        rewardIcon.emplace_back(slot ? engine::FindWidget<AtlasImage>(*slot, "rewardIcon") : nullptr);
        rewardBg.emplace_back(slot ? engine::FindWidget<engine::RawImage>(*slot, "rewardBg") : nullptr);
        rewardCount.emplace_back(slot ? engine::FindWidget<engine::Text>(*slot, "rewardCount") : nullptr);
        OnClick<MissionListUnit>(btnReward.back().get(), this, [i](MissionListUnit& u) { u.OnBtnRewardInfo(i); });
    }
    btnSelect = go.GetComponent<engine::Button>();
    btnClaim = engine::FindWidget<engine::Button>(go, "btnClaim");
    OnClick<MissionListUnit>(btnSelect.get(), this, [](MissionListUnit& u) { u.OnBtnSelect(); });
    OnClick<MissionListUnit>(btnClaim.get(), this, [](MissionListUnit& u) { u.OnBtnReward(); });
}

void MissionListUnit::SetData(const MissionData::InfoPtr& info, int position) {
    // Wires the cell here as well, so that filling it does not depend on the engine having called
    // Awake already.
    Awake();
    missionDataInfo = info;
    count = position;
    if (!info) return;
    // Masks only the title and the name of a waiting mission, in the cell types that ask for it;
    // rewards, count and status are still filled in.
    const bool hidden = HidesWaitingNames() && info->missionStatus == eMissionStatus::Wait;
    if (auto* text = txtTitle.get()) text->text = hidden ? "???" : TableExtension::GetMissionTitle(info->missionIndex);
    if (auto* text = txtName.get())
        text->text = hidden ? "?????"
                            : MissionData::GetMissionName(TableExtension::Text("MissionName_", info->actionIndex, "MissionName"), *info);
    // Every slot is hidden first, since the loop below only shows slots. A cell given a record
    // with fewer rewards would otherwise keep old ones.
    for (int i = 0; i < kRewardSlots; ++i) {
        SetShown(btnReward[i], false);
        SetShown(rewardIcon[i], false);
    }
    // Slots keep the position of the record: with at least three slots, items 301, 0, 302 show
    // slots 0 and 2 and leave slot 1 hidden. OnBtnRewardInfo can therefore use the slot number
    // directly as the reward index. Rewards beyond the last slot are not shown.
    for (std::size_t i = 0; i < info->rewardIndex.size() && i < btnReward.size(); ++i) {
        const int item = info->rewardIndex[i];
        if (item == 0) continue; // an empty position of the row
        SetShown(btnReward[i], true);
        SetShown(rewardIcon[i], true);
        if (auto* icon = rewardIcon[i].get())
            icon->SetSpriteName(ResourceHelper::IsPartnerItemFromIndex(item) ? ResourceHelper::PartnerItemSpriteName(item)
                                                                             : ResourceHelper::ItemSpriteName(item));
        RewardSlots::ShowRarityBackground(rewardBg[i], item);
        // A count list shorter than the item list gives 0 for the missing counts, not a read past
        // its end.
        if (auto* text = rewardCount[i].get())
            text->text = sys::Format("{0}", i < info->rewardCount.size() ? info->rewardCount[i] : 0);
    }
    Refresh();
}

// Redraws only what changes as a mission advances, the count and the status; names and rewards are
// left as SetData set them.
void MissionListUnit::Refresh() {
    auto* info = missionDataInfo.get();
    if (!info) return;
    // A count past the target is shown, and kept, as the target.
    if (info->nowCount > info->target_count) info->nowCount = info->target_count;
    if (auto* text = txtAchieveCount.get()) text->text = sys::Format("{0} / {1}", info->nowCount, info->target_count);
    // The number of a status child is the numeric value of eMissionStatus, so the order of the
    // children in the template must follow the enum.
    for (int i = 0; i < static_cast<int>(statusObj.size()); ++i)
        SetShown(statusObj[i], i == static_cast<int>(info->missionStatus));
}

void MissionListUnit::OnBtnRewardInfo(int slot) {
    // The slot was fixed when the button was wired, while the record can change with each SetData,
    // so it is checked against the record held now.
    if (!missionDataInfo || slot < 0 || slot >= static_cast<int>(missionDataInfo->rewardIndex.size())) return;
    const int count = slot < static_cast<int>(missionDataInfo->rewardCount.size()) ? missionDataInfo->rewardCount[slot] : 0;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(missionDataInfo->rewardIndex[slot], count, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

void StageMissionListUnit::OnBtnSelect() {
    if (!missionDataInfo) return;
    const auto status = missionDataInfo->missionStatus;
    // A mission in Wait or Reward does not react to the cell. The call without an action passes on
    // the done action which the story manager already holds.
    if (status == eMissionStatus::Progress || status == eMissionStatus::Complete)
        MissionStageStoryManager::OpenMissionStageInfo(missionDataInfo);
}

void DailyMissionListUnit::OnBtnSelect() { QX_Sound::Instance().PlayUiButtonSound(); }

void DailyMissionListUnit::OnBtnReward() {
    QX_Sound::Instance().PlayUiButtonSound();
    if (!missionDataInfo) return;
    // Kept in a local because refreshing the tab rebuilds the list and clears away this very cell;
    // the member must not be read after that.
    const engine::Ref<MissionDailyObj> tab = missionObj;
    if (!Connected()) {
        // Offline the record completes as it stands (its sort place kept).
        missionDataInfo->missionStatus = eMissionStatus::Complete;
        if (auto* t = tab.get()) {
            if (auto* popup = t->ui.get()) popup->Refresh();
            t->Refresh();
        }
        return;
    }
    Rivercast::HoldUntilAnswered(MissionData::RequestMissionReward(missionDataInfo->missionIndex),
                                 Skerry::RequestGuard::Take(btnClaim.get()))
        ->OnSuccess([tab](const RewardAnswer& answer) {
        // Merged first, so that the popup and the tab are redrawn from the claimed state. The
        // notice comes last, and the merge happens even when the tab is already gone.
        MergeAnswerMission(answer);
        if (auto* t = tab.get()) {
            if (auto* popup = t->ui.get()) popup->Refresh();
            t->Refresh();
        }
        OpenRewardNotice(answer, [](int unlocked) { return unlocked > 0; });
    });
}

void AchieveMissionListUnit::OnBtnReward() {
    // Unlike a daily mission, an achievement has no offline claim: without a connection the button
    // does nothing.
    if (!missionDataInfo || !Connected()) return;
    Rivercast::HoldUntilAnswered(MissionData::RequestMissionReward(missionDataInfo->missionIndex),
                                 Skerry::RequestGuard::Take(btnClaim.get()))
        ->OnSuccess([](const RewardAnswer& answer) {
        auto model = Model();
        // An empty record counts as no successor.
        const bool hasNext = answer.next_mission && answer.next_mission->mission_idx != 0;
        // With a successor, the claimed record gives up its place: if 50 is claimed and 51
        // follows, 50 is removed and 51 is stored, and the platform achievement check is run for
        // 51. Without one, the claimed record stays in the list with the state from the answer.
        if (model && hasNext) {
            if (answer.mission) model->RemoveMissionDataInfo(answer.mission->mission_idx);
            model->SetMissionDataInfo(*answer.next_mission, 0);
            MissionData::CheckPlatformAchievement(*answer.next_mission);
        } else {
            MergeAnswerMission(answer);
        }
        // Sent as a message, so the callback needs no reference to the cell or its tab, either of
        // which may be gone when the answer arrives.
        Rivercast::GameMessenger::Instance().Send(MissionAchieveObj::RefreshAllMessage{});
        OpenRewardNotice(answer, [](int unlocked) { return unlocked > 0; });
    });
}

// ---- the sub-tabs ----

void MissionTabListUnit::Awake() {
    // SetName and SetLook both come through here, so the guard keeps the two looks from being
    // listed and wired twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    for (int look = 0; look < 2; ++look) {
        auto* button = engine::FindWidget<engine::Button>(go, "button_" + std::to_string(look));
        buttons.emplace_back(button);
        txtName.emplace_back(button ? engine::FindWidget<engine::Text>(button->gameObject(), "Text") : nullptr);
        // Both looks lead to the same handler; a click on the one already selected is turned away
        // later, by the tab.
        OnClick<MissionTabListUnit>(button, this, [](MissionTabListUnit& u) { u.OnBtnSelect(); });
    }
    rewardMark = engine::FindChild(go, "rewardMark");
}

void MissionTabListUnit::SetName(const std::string& name) {
    Awake();
    for (auto& text : txtName)
        if (auto* t = text.get()) t->text = name;
}

void MissionTabListUnit::SetLook(bool selected, bool reward) {
    Awake();
    isSelected = selected;
    // With fewer than two looks found, neither is touched, which also avoids reading past the end
    // of the list.
    if (buttons.size() > 1) {
        SetShown(buttons[0], !selected);
        SetShown(buttons[1], selected);
    }
    SetShown(rewardMark, reward);
}

// The tab and the row are stored before Refresh, which compares the two to decide whether this
// sub-tab is selected. A missing row gives an empty name and an unselected look.
void StageMissionTabListUnit::Init(MissionStageObj* tab, const std::shared_ptr<tb_Stage>& row, int position) {
    missionStageObj = tab;
    tbStage = row;
    count = position;
    SetName(row ? TableExtension::GetName(*row) : std::string());
    Refresh();
}

void StageMissionTabListUnit::Refresh() {
    const auto* tab = missionStageObj.get();
    const auto model = Model();
    // Asked of the model at each Refresh and not stored, so the mark is only as recent as the last
    // Refresh.
    const bool reward = tbStage && model && AnyInReward(model->GetMissionDataInfolistForStage(tbStage->Index));
    SetLook(tab && tbStage && tab->nowTabStageIndex == tbStage->Index, reward);
}

void StageMissionTabListUnit::OnBtnSelect() {
    QX_Sound::Instance().PlayEffect(Skerry::QX_Sound::eSound::FX_BT_Tab);
    if (auto* tab = missionStageObj.get()) tab->OnSelectFromTabSlot(tbStage);
}

// The repeat value is what the model filters achievements by and what marks the selection; the
// position only picks the label text.
void AchieveMissionTabListUnit::Init(MissionAchieveObj* tab, int repeat, int position) {
    missionAchieveObj = tab;
    repeatInfo = repeat;
    count = position;
    SetName(TableExtension::Text("Mission_Tab_Achieve_Detail_", position, "Mission"));
    Refresh();
}

void AchieveMissionTabListUnit::Refresh() {
    const auto* tab = missionAchieveObj.get();
    const auto model = Model();
    const bool reward = model && AnyInReward(model->GetMissionDataInfolistForAchieve(repeatInfo));
    SetLook(tab && tab->nowTabIndex == repeatInfo, reward);
}

void AchieveMissionTabListUnit::OnBtnSelect() {
    QX_Sound::Instance().PlayEffect(Skerry::QX_Sound::eSound::FX_BT_Tab);
    if (auto* tab = missionAchieveObj.get()) tab->SelectTab(repeatInfo);
}

// ---- the stage tab ----

void MissionStageObj::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    content = engine::FindChild(go, "content");
    contentTab = engine::FindChild(go, "contentTab");
    if (content) cellTemplate = engine::FindChild(*content, "cell");
    if (contentTab) tabTemplate = engine::FindChild(*contentTab, "tab");
}

void MissionStageObj::Init(Popup_Mission* popup) {
    Awake();
    ui = popup;
    // Rebuilt at each opening. The tutorial stage and rows with an UpdateType other than 0 get no
    // sub-tab, so their missions cannot be reached from this list.
    tabList.clear();
    for (const auto& row : tb_Stage::Objects())
        if (row && row->Index != Skerry::QX_Define::TUTORIAL_STAGE_INDEX && row->UpdateType == 0) tabList.push_back(row);
    SetShown(cellTemplate, false);
    SetShown(tabTemplate, false);
    const int shownStage = popup ? popup->selectStageMissionTabIndex : Skerry::QX_Define::FIRST_MAP_INDEX;
    // Shifts the strip by one gap for each stage after the first: the first map gives 0, and the
    // stage numbered two higher gives twice tabMoveGapX.
    SetStripX(contentTab, static_cast<float>(tabMoveGapX * (shownStage - Skerry::QX_Define::FIRST_MAP_INDEX)));
    // Must be set before the sub-tabs are made below, because each one compares its stage with it
    // while being initialised and would otherwise show the wrong selection.
    nowTabStageIndex = shownStage;
    stageMissionTabListUnitList.clear();
    if (auto* strip = contentTab.get(); strip && tabTemplate)
        FillCells(*strip, *tabTemplate, tabList, "tab", stageMissionTabListUnitList,
                  [this](StageMissionTabListUnit& unit, const auto& row, int i) { unit.Init(this, row, i); });
    gameObject().SetActive(false);
}

void MissionStageObj::ShowMission() {
    gameObject().SetActive(true);
    SetData();
}

// Rebuilds the whole list for the stage selected now. Without a model the list is empty and the
// old cells are still cleared away.
void MissionStageObj::SetData() {
    SetContentToStart(content);
    const auto model = Model();
    stageMissionList = model ? model->GetMissionDataInfolistForStage(nowTabStageIndex) : MissionData::InfoList{};
    Popup_Mission::Sort(stageMissionList);
    // The model also gets the list in the order shown here. The achievement tab writes to the same
    // place, so it holds whichever of the two was filled last.
    if (model) model->tempMissionDataList = stageMissionList;
    cells.clear();
    if (auto* parent = content.get(); parent && cellTemplate)
        FillCells(*parent, *cellTemplate, stageMissionList, "mission_", cells,
                  [](StageMissionListUnit& cell, const auto& info, int i) { cell.SetData(info, i); });
}

void MissionStageObj::OnSelectFromTabSlot(const std::shared_ptr<tb_Stage>& row) {
    // Choosing the stage already shown changes nothing, so the list keeps its scroll position.
    if (!row || row->Index == nowTabStageIndex) return;
    // Changed before the refresh, since every sub-tab reads it to choose its look; the loop then
    // covers both the one left and the one entered.
    nowTabStageIndex = row->Index;
    for (auto& unit : stageMissionTabListUnitList)
        if (auto* u = unit.get()) u->Refresh();
    SetData();
}

// Goes through the sub-tabs and not through all missions, so only stages that have a sub-tab can
// raise the mark. Init must have made them first.
bool MissionStageObj::ExistRewardMission() const {
    const auto model = Model();
    if (!model) return false;
    return std::any_of(stageMissionTabListUnitList.begin(), stageMissionTabListUnitList.end(), [&](const auto& unit) {
        return unit && unit->tbStage && AnyInReward(model->GetMissionDataInfolistForStage(unit->tbStage->Index));
    });
}

// ---- the daily tab ----

void MissionDailyObj::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    content = engine::FindChild(go, "content");
    if (content) cellTemplate = engine::FindChild(*content, "cell");
    bar = engine::FindWidget<engine::Image>(go, "bar");
    textProgress = engine::FindWidget<engine::Text>(go, "Text_Progress");
    buttonAllCompleteReward = engine::FindWidget<engine::Button>(go, "Button_AllCompleteReward");
    if (auto* button = buttonAllCompleteReward.get())
        TextAllCompleteReward = engine::FindWidget<engine::Text>(button->gameObject(), "Text");
    OnClick<MissionDailyObj>(buttonAllCompleteReward.get(), this, [](MissionDailyObj& t) { t.OnBtnAllCompleteReward(); });
}

void MissionDailyObj::Init(Popup_Mission* popup) {
    Awake();
    ui = popup;
    const auto model = Model();
    // The all-complete mission is held apart from the list, since its state is worked out from the
    // others. It may be null, which SetProgressInfo and the button handler both allow for.
    allRewardMissionData = model ? model->GetMissionDataInfoForDailyAllCompleteReward() : nullptr;
    dailyMissionList.clear();
    // The all-complete record and records with action index 401 stay out of the list, so they are
    // neither shown as cells nor counted in the progress.
    if (model)
        for (const auto& info : model->GetMissionDataInfolist(eMissionType::Daily))
            if (info && info->actionIndex != 401 && info != allRewardMissionData) dailyMissionList.push_back(info);
    SetShown(cellTemplate, false);
    gameObject().SetActive(false);
}

void MissionDailyObj::ShowMission() {
    gameObject().SetActive(true);
    SetProgressInfo();
    SetData();
}

void MissionDailyObj::Refresh() {
    SetProgressInfo();
    SetData();
}

// Derives the bar, the label and the state of the all-complete mission from the listed missions.
// With 3 of 5 complete the bar stands at 0.6, the text reads "3 / 5" and the state is Progress;
// with 5 of 5 and no claim yet it becomes Reward.
void MissionDailyObj::SetProgressInfo() {
    const int listed = static_cast<int>(dailyMissionList.size());
    completeCount = static_cast<int>(std::count_if(dailyMissionList.begin(), dailyMissionList.end(), [](const auto& info) {
        return info && info->missionStatus == eMissionStatus::Complete;
    }));
    // No listed mission: an empty bar, not a division by zero.
    if (auto* image = bar.get()) image->SetFillAmount(listed > 0 ? static_cast<float>(completeCount) / listed : 0.0f);
    if (auto* text = textProgress.get()) text->text = sys::Format("{0} / {1}", completeCount, listed);
    auto* button = buttonAllCompleteReward.get();
    // Without an all-complete record there is nothing to claim or derive.
    if (!allRewardMissionData) {
        if (button) button->SetInteractable(false);
        return;
    }
    const bool claimed = allRewardMissionData->missionStatus == eMissionStatus::Complete;
    // The button stays usable before everything is done, because a click then opens the reward
    // preview; only a claimed reward switches it off.
    if (button) button->SetInteractable(!claimed);
    std::string label;
    eMissionStatus derived;
    // No daily mission listed is not every one done: nothing is claimable.
    if (completeCount < listed || listed == 0) {
        label = "Mission_Button_4";
        derived = eMissionStatus::Progress;
    } else if (!claimed) {
        label = "Mission_Button_" + std::to_string(2);
        derived = eMissionStatus::Reward;
    } else {
        label = "Mission_Button_" + std::to_string(3);
        derived = eMissionStatus::Complete;
    }
    // The derived state is written back to the model, so the record follows the counts each time
    // the progress is redrawn.
    if (auto model = Model()) model->EditMissionDataInfoStatus(*allRewardMissionData, derived);
    if (auto* text = TextAllCompleteReward.get()) text->text = TableExtension::GetText(label, "Mission");
}

void MissionDailyObj::SetData() {
    SetContentToStart(content);
    // Cleared before the early return, so no references to old cells are kept when the container
    // or the prototype is missing.
    dailyMissionListUnitList.clear();
    auto* parent = content.get();
    if (!parent || !cellTemplate) return;
    // Sorts a copy; dailyMissionList keeps the order in which the model gave it.
    auto sorted = dailyMissionList;
    Popup_Mission::Sort(sorted);
    FillCells(*parent, *cellTemplate, sorted, "mission_", dailyMissionListUnitList,
              [this](DailyMissionListUnit& cell, const auto& info, int i) {
                  // The cell needs its tab to redraw the list after a claim; without this a claim
                  // would go through but leave the display unchanged.
                  cell.missionObj = this;
                  cell.SetData(info, i);
              });
}

bool MissionDailyObj::ExistRewardMission() const { return AnyInReward(dailyMissionList); }

void MissionDailyObj::OnBtnAllCompleteReward() {
    QX_Sound::Instance().PlayUiButtonSound();
    if (!allRewardMissionData) return;
    // The same condition that SetProgressInfo uses for not yet claimable, with the count from its
    // last run. With 3 of 5 done, or with no mission listed, the click opens the preview, which
    // gets no action to run.
    if (completeCount < static_cast<int>(dailyMissionList.size()) || dailyMissionList.empty()) {
        if (auto* preview = FlowNavigationHelper::PushPopup<Popup_DailyCompleteReward>(ePopupUi::Popup_DailyCompleteReward))
            preview->Open(allRewardMissionData->missionIndex, nullptr);
        return;
    }
    if (Connected()) {
        // The answer may come after the popup has closed, so the callback holds a Ref and drops
        // the answer when the tab is gone.
        const engine::Ref<MissionDailyObj> self(this);
        Rivercast::HoldUntilAnswered(MissionData::RequestMissionReward(allRewardMissionData->missionIndex),
                                     Skerry::RequestGuard::Take(buttonAllCompleteReward.get()))
            ->OnSuccess([self](const RewardAnswer& answer) {
            if (auto* tab = self.get()) tab->OnCompleteServerMissionReward(answer);
        });
        return;
    }
    // Marked Complete before SetProgressInfo, which reads this status to tell a claimed reward
    // from a claimable one; in the other order the button would remain open for another claim.
    if (auto model = Model()) model->EditMissionDataInfoStatus(*allRewardMissionData, eMissionStatus::Complete);
    if (auto* popup = ui.get()) popup->Refresh();
    SetProgressInfo();
    SetData();
}

// The answer is merged before the redraw for the same reason as in the offline path: the progress
// and the label come from the record.
void MissionDailyObj::OnCompleteServerMissionReward(const RewardAnswer& answer) {
    MergeAnswerMission(answer);
    if (auto* popup = ui.get()) popup->Refresh();
    SetProgressInfo();
    SetData();
    OpenRewardNotice(answer, [](int unlocked) { return unlocked > 0 && unlocked != 4; });
}

// ---- the achievement tab ----

void MissionAchieveObj::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    content = engine::FindChild(go, "content");
    contentTab = engine::FindChild(go, "contentTab");
    if (content) cellTemplate = engine::FindChild(*content, "cell");
    if (contentTab) tabTemplate = engine::FindChild(*contentTab, "tab");
}

void MissionAchieveObj::Init(Popup_Mission* popup) {
    Awake();
    ui = popup;
    // Once per tab object: the bus keeps one entry per registration, so a
    // registration at every opening would redraw the tab as many times.
    if (!_registered) {
        _registered = true;
        // The listener stays on the bus after this call, so it holds a Ref; a message that arrives
        // when the tab is gone does nothing.
        const engine::Ref<MissionAchieveObj> self(this);
        Rivercast::GameMessenger::Instance().Register<RefreshAllMessage>(self, [self](const RefreshAllMessage&) {
            if (auto* tab = self.get()) tab->RefreshAll();
        });
    }
    // These are repeat values and not positions, though here the two agree. The selected one,
    // nowTabIndex, is not reset, so reopening the same tab object keeps the last choice.
    tabList = {0, 1};
    SetShown(cellTemplate, false);
    SetShown(tabTemplate, false);
    SetStripX(contentTab, 0);
    achieveMissionTabListUnitList.clear();
    if (auto* strip = contentTab.get(); strip && tabTemplate)
        FillCells(*strip, *tabTemplate, tabList, "tab", achieveMissionTabListUnitList,
                  [this](AchieveMissionTabListUnit& unit, int repeat, int i) { unit.Init(this, repeat, i); });
    // Left hidden after setup; the popup's SetData then shows only the tab that is selected.
    gameObject().SetActive(false);
}

void MissionAchieveObj::ShowMission() {
    gameObject().SetActive(true);
    SetData();
}

// Works like the stage list, but filters by the selected repeat value. A claimed achievement
// replaced by its successor therefore shows the successor after this runs.
void MissionAchieveObj::SetData() {
    SetContentToStart(content);
    const auto model = Model();
    achieveMissionList = model ? model->GetMissionDataInfolistForAchieve(nowTabIndex) : MissionData::InfoList{};
    Popup_Mission::Sort(achieveMissionList);
    if (model) model->tempMissionDataList = achieveMissionList;
    cells.clear();
    if (auto* parent = content.get(); parent && cellTemplate)
        FillCells(*parent, *cellTemplate, achieveMissionList, "mission_", cells,
                  [](AchieveMissionListUnit& cell, const auto& info, int i) { cell.SetData(info, i); });
}

void MissionAchieveObj::SelectTab(int repeat) {
    // Selecting the sub-tab already shown returns early, which keeps the scroll position and
    // spares a rebuild.
    if (repeat == nowTabIndex) return;
    nowTabIndex = repeat;
    for (auto& unit : achieveMissionTabListUnitList)
        if (auto* u = unit.get()) u->Refresh();
    SetData();
}

// Runs on the message sent after an answered claim. Of the sub-tabs only the selected one is
// redrawn, and its list is then rebuilt from the model.
void MissionAchieveObj::RefreshAll() {
    if (auto* popup = ui.get()) popup->Refresh();
    for (auto& unit : achieveMissionTabListUnitList)
        if (auto* u = unit.get(); u && u->repeatInfo == nowTabIndex) u->Refresh();
    SetData();
}

bool MissionAchieveObj::ExistRewardMission() const {
    const auto model = Model();
    if (!model) return false;
    // Asks the model for both repeat values, so an achievement waiting in the sub-tab not on show
    // still raises the mark.
    return std::any_of(tabList.begin(), tabList.end(),
                       [&](int repeat) { return AnyInReward(model->GetMissionDataInfolistForAchieve(repeat)); });
}

// ---- the popup ----

void Popup_Mission::Sort(MissionData::InfoList& list) {
    // Higher sort type first, then lower mission index: (type 2, index 30), (1, 5), (2, 12) come
    // out as 12, 30, 5. Both entries are dereferenced, so the list must not contain null records.
    // Equal entries keep their order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->missionListSortType != b->missionListSortType) return a->missionListSortType > b->missionListSortType;
        return a->missionIndex < b->missionIndex;
    });
}

// The names given here are the ones the Awake methods search for, so a renamed node has to be
// changed in both places; a lookup that misses leaves its reference empty.
void Popup_Mission::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_Mission", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_Mission");
            node.Stretch().Group().Add<Popup_Mission>();
            const char* tabNames[] = {"Stage", "Daily", "Achievement"};
            for (int i = 0; i < kTabCount; ++i) {
                node.Child(engine::ButtonNode("Button_Tab_off_" + std::to_string(i), tabNames[i]).Children({
                    engine::ImageNode("rewardMark", "new_mark").Inactive(),
                }));
                node.Child(engine::ButtonNode("Button_Tab_on_" + std::to_string(i), tabNames[i]).Inactive());
            }
            // The tab objects start inactive, and each container holds one inactive prototype,
            // "tab" or "cell", from which FillCells makes the visible copies.
            node.Child(engine::ViewNode("missionStageObj").Inactive().Add<MissionStageObj>().Children({
                engine::ViewNode("contentTab").Children({TabUnitNode<StageMissionTabListUnit>("tab")}),
                engine::ViewNode("content").Children({CellNode<StageMissionListUnit>("cell")}),
            }));
            node.Child(engine::ViewNode("missionDailyObj").Inactive().Add<MissionDailyObj>().Children({
                engine::ImageNode("bar"),
                engine::TextNode("Text_Progress"),
                engine::ButtonNode("Button_AllCompleteReward", "All complete"),
                engine::ViewNode("content").Children({CellNode<DailyMissionListUnit>("cell")}),
            }));
            node.Child(engine::ViewNode("missionAchieveObj").Inactive().Add<MissionAchieveObj>().Children({
                engine::ViewNode("contentTab").Children({TabUnitNode<AchieveMissionTabListUnit>("tab")}),
                engine::ViewNode("content").Children({CellNode<AchieveMissionListUnit>("cell")}),
            }));
            node.Child(engine::ButtonNode("Button_Help", "?").Add<Button_Help>([](Button_Help& help) {
                help.helpType = eHelp::Mission;
                help.helpDetailType = 1;
            }));
            node.Child(engine::ButtonNode("Button_Close", "Close"));
            node.BuildRoot(root);
        });
}

void Popup_Mission::Awake() {
    PopupViewController::Awake();
    // Keeps the tab lists and the click listeners from being added twice if Awake runs again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (auto* tab = engine::FindChild(go, "missionStageObj")) missionStageObj = tab->GetComponent<MissionStageObj>();
    if (auto* tab = engine::FindChild(go, "missionDailyObj")) missionDailyObj = tab->GetComponent<MissionDailyObj>();
    if (auto* tab = engine::FindChild(go, "missionAchieveObj")) missionAchieveObj = tab->GetComponent<MissionAchieveObj>();
    for (int i = 0; i < kTabCount; ++i) {
        tabOff.emplace_back(engine::FindWidget<engine::Button>(go, "Button_Tab_off_" + std::to_string(i)));
        tabOn.emplace_back(engine::FindWidget<engine::Button>(go, "Button_Tab_on_" + std::to_string(i)));
        // The mark is looked up under the unselected button, the only look that has one, so it is
        // not seen on the tab currently open.
        rewardMark.emplace_back(tabOff.back() ? engine::FindChild(tabOff.back()->gameObject(), "rewardMark") : nullptr);
        OnClick<Popup_Mission>(tabOff.back().get(), this, [i](Popup_Mission& p) { p.OnBtnMissionType(i); });
        OnClick<Popup_Mission>(tabOn.back().get(), this, [i](Popup_Mission& p) { p.OnBtnMissionType(i); });
    }
    _closeButton = engine::FindWidget<engine::Button>(go, "Button_Close");
    OnClick<Popup_Mission>(_closeButton.get(), this, [](Popup_Mission& p) { p.OnBtnClose(); });
}

void Popup_Mission::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // Both values are read before the tabs are initialised, because the stage tab takes its first
    // stage from selectStageMissionTabIndex. Without parameters the popup opens on the stage tab
    // at the first map.
    selectMissionType = parameters.GetValueOrDefault<int>("mission_type", 0);
    selectStageMissionTabIndex = parameters.GetValueOrDefault<int>("stage_index", Skerry::QX_Define::FIRST_MAP_INDEX);
    // All three tabs are initialised, not just the one to be shown, because SetNewMark asks each
    // of them for claimable missions.
    if (auto* tab = missionStageObj.get()) tab->Init(this);
    if (auto* tab = missionDailyObj.get()) tab->Init(this);
    if (auto* tab = missionAchieveObj.get()) tab->Init(this);
    SetData();
}

void Popup_Mission::SetData() {
    for (int i = 0; i < kTabCount; ++i) {
        SetShown(tabOff[i], i != selectMissionType);
        SetShown(tabOn[i], i == selectMissionType);
    }
    // All tabs are hidden before one is shown, so two lists never overlap whichever tab was open
    // before.
    if (auto* tab = missionStageObj.get()) tab->gameObject().SetActive(false);
    if (auto* tab = missionDailyObj.get()) tab->gameObject().SetActive(false);
    if (auto* tab = missionAchieveObj.get()) tab->gameObject().SetActive(false);
    switch (selectMissionType) {
    case 0:
        if (auto* tab = missionStageObj.get()) tab->ShowMission();
        break;
    case 1:
        if (auto* tab = missionDailyObj.get()) tab->ShowMission();
        break;
    case 2:
        if (auto* tab = missionAchieveObj.get()) tab->ShowMission();
        break;
    // A type outside 0 to 2 shows no list and leaves every tab button in its unselected look, from
    // which the player can still choose one.
    default: break;
    }
    SetNewMark();
}

void Popup_Mission::SetNewMark() {
    // A tab that was not found gives no mark. The order matches the tab numbers used by SetData:
    // stage, daily, achievement.
    const bool marks[] = {missionStageObj && missionStageObj->ExistRewardMission(),
                          missionDailyObj && missionDailyObj->ExistRewardMission(),
                          missionAchieveObj && missionAchieveObj->ExistRewardMission()};
    for (int i = 0; i < kTabCount && i < static_cast<int>(rewardMark.size()); ++i) SetShown(rewardMark[i], marks[i]);
}

void Popup_Mission::OnBtnMissionType(int type) {
    // Pressing the tab already open plays no sound and does not rebuild its list.
    if (type == selectMissionType) return;
    QX_Sound::Instance().PlayEffect(Skerry::QX_Sound::eSound::FX_BT_Tab);
    selectMissionType = type;
    SetData();
}

void Popup_Mission::OnBtnClose() { FlowNavigationHelper::Pop(this); }
