/*
 * Runs the master cup page: it loads the schedule, builds a unit for each contest and shows the
 * detail of the selected one. Show leads to a request, and its success rebuilds the units; the
 * unit chosen there selects itself and calls back into SetMasterCupDetailInfo, the same path a tap
 * takes. That call stores selectIndex, from which the detail's buttons later find their contest,
 * and restarts the countdown. Button actions are coroutines that await the server before they open
 * a popup or change the scene. The member _listModel is the model whose answer filled the units,
 * while model is the one used for new requests.
 */
#include "events/screens/MasterCupViewController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/AtlasImage.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Mastercup.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "events/NotifyMessage.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "events/screens/MasterCupUnitViewController.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/Shown.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"
#include "player/PlayerData.h"

using Skerry::SetShown;
using Skerry::QX_Enum;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;

namespace {

using Cup = QX_Enum::eMasterCupType;

std::string CupText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::MasterCup);
}
// The key ends in the number of the cup type, so a type with value 2 reads MasterCup_Title_2.
std::string TitleText(Cup type) { return CupText("MasterCup_Title_" + std::to_string(static_cast<int>(type))); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (auto* b = button.get()) b->SetInteractable(usable);
}

// Waiting for the result and being settled count as one phase when the page picks the contest to
// select.
bool IsCalculating(MasterCupStatus s) {
    return s == MasterCupStatus::WAITING_RESULT || s == MasterCupStatus::IN_SETTLEMENT;
}

} // namespace

// ---------------------------------------------------------------- template

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// This node is the pattern that SetMaseterCupUnitList clones. It stays inactive and is placed
// beside the scroll, not inside unitContent, because ClearUnits destroys whatever is in that
// container. The effects and the mark start hidden, so a clone shows none of them until its status
// or a selection calls for it.
ViewNode UnitNode() {
    return ViewNode("MasterCupUnit")
        .Inactive()
        .Add<MasterCupUnitViewController>()
        .Children({
            RawImageNode("cupIcon"),
            TextNode("textCupName"),
            TextNode("textStatus"),
            TextNode("textTime"),
            TextNode("textJoinLevel"),
            ImageNode("onAirEffect", "on_air").Inactive(),
            ImageNode("readyEndEffect", "ready_end").Inactive(),
            ImageNode("selectMark", "selected").Inactive(),
            ButtonNode("btnSelect", "Select"),
        });
}

void BuildPage(engine::GameObject& root) {
    ViewNode("MasterCup_Ui")
        .Stretch()
        .Group()
        .Add<MasterCupViewController>()
        .Children({
            ViewNode("unitScroll").Children({ViewNode("unitContent")}),
            UnitNode(),
            ViewNode("MasterCupInfo").Children({
                TextNode("MasterCupName"),
                ViewNode("FishImage").Add<AtlasImage>(),
                TextNode("FishName"),
                TextNode("RemainTime"),
                TextNode("MentionInfo"),
                TextNode("NewsInfo"),
                TextNode("CupExplanation"),
                ButtonNode("EnterBtn", "Enter"),
                ButtonNode("RankingViewBtn", "Ranking"),
                ButtonNode("ResultBtn", "Result"),
                ButtonNode("RewardBtn", "Reward"),
                ButtonNode("HelpBtn", "Help"),
            }),
        })
        .BuildRoot(root);
}

} // namespace

void MasterCupViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/MasterCup_Ui", &BuildPage);
}

// ---------------------------------------------------------------- show and hide

void MasterCupViewController::Awake() {
    IBaseUi::Awake();
    // The listeners below add up, so a second pass would send each request twice per tap.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    auto& info = masterCupInfo;
    info.MasterCupName = engine::FindWidget<engine::Text>(root, "MasterCupName");
    info.FishImage = engine::FindWidget<AtlasImage>(root, "FishImage");
    info.FishName = engine::FindWidget<engine::Text>(root, "FishName");
    info.RemainTime = engine::FindWidget<engine::Text>(root, "RemainTime");
    info.RewardBtn = engine::FindWidget<engine::Button>(root, "RewardBtn");
    info.EnterBtn = engine::FindWidget<engine::Button>(root, "EnterBtn");
    info.ResultBtn = engine::FindWidget<engine::Button>(root, "ResultBtn");
    info.RankingViewBtn = engine::FindWidget<engine::Button>(root, "RankingViewBtn");
    info.HelpBtn = engine::FindWidget<engine::Button>(root, "HelpBtn");
    info.MentionInfo = engine::FindWidget<engine::Text>(root, "MentionInfo");
    info.NewsInfo = engine::FindWidget<engine::Text>(root, "NewsInfo");
    info.CupExplanation = engine::FindWidget<engine::Text>(root, "CupExplanation");
    // Without the container, ClearUnits and the building of units do nothing.
    if (auto* content = engine::FindChild(root, "unitContent")) unitContainer = &content->transform();
    unitTemplate = engine::FindChild(root, "MasterCupUnit");

    const engine::Ref<MasterCupViewController> self(this);
    auto wire = [&self](const engine::Ref<engine::Button>& button, void (MasterCupViewController::*handler)()) {
        if (auto* b = button.get())
            b->onClick.AddListener([self, handler] {
                if (auto* page = self.get()) (page->*handler)();
            });
    };
    wire(info.RewardBtn, &MasterCupViewController::ButtonReward);
    wire(info.EnterBtn, &MasterCupViewController::ButtonEnterGame);
    wire(info.ResultBtn, &MasterCupViewController::ButtonResult);
    wire(info.RankingViewBtn, &MasterCupViewController::ButtonRankingView);
    wire(info.HelpBtn, &MasterCupViewController::ButtonHelp);
}

void MasterCupViewController::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    TutorialManager::Instance()->CheckContentsTutorial(eContentsTutorialType::MasterCup);
    Init();
}

void MasterCupViewController::Init() {
    SetUiTitle();
    // The model is replaced at each show, but the list on screen still belongs to _listModel until
    // the new answer arrives.
    model = Rivercast::GameIoc::MasterCupViewModel();
    StartCoroutine(RequestMasterCupAllInfo());
}

void MasterCupViewController::Hide() {
    // The top bar outlives the page, so its title is taken back here and set again in
    // OnForeground.
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetTopMenuTitle("");
    IBaseUi::Hide();
}

void MasterCupViewController::OnForeground(const std::string& closedName) {
    IBaseUi::OnForeground(closedName);
    SetUiTitle();
}

void MasterCupViewController::OnBackKey() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

void MasterCupViewController::SetUiTitle() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(
            Skerry::QX_Localization::Instance().GetText("InGame_Menu_MasterCup", Skerry::eTextCategory::InGame));
}

engine::Routine MasterCupViewController::RequestMasterCupAllInfo() {
    // Holds the model through the wait, since another Init may replace the member before the
    // answer comes.
    const auto cup = model;
    if (!cup) co_return;
    const auto handle = cup->RequestMasterCupInfo();
    co_await handle;
    if (!handle->IsSuccess()) co_return; // the last units stay
    // Set after success and just before the rebuild, so that the units on screen and the list
    // their indexes point into come from the same model.
    _listModel = cup;
    SetMaseterCupUnitList();
    if (auto* banner = NotifyMessage::Of(*Skerry::QX_UiManager::Instance())) banner->CheckMasterCupNotify();
}

// ---------------------------------------------------------------- units

const std::vector<std::shared_ptr<MasterCupScheduleDesc>>& MasterCupViewController::ScheduleList() const {
    // Returns a reference, so the case without a model needs a list that lives as long as the
    // page; a temporary would be gone before the caller reads it.
    return _listModel ? _listModel->GetMasterCupListDesc() : _emptyList;
}

std::shared_ptr<MasterCupScheduleDesc> MasterCupViewController::SelectedEntry() const {
    const auto& list = ScheduleList();
    // The index may date from a longer list or from a time when nothing was selected, so it is
    // checked at each use. The entry itself can also be null, and callers test for both with one
    // check.
    if (selectIndex < 0 || selectIndex >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(selectIndex)];
}

void MasterCupViewController::ClearUnits() {
    auto* parent = unitContainer.get();
    if (!parent) return;
    // Runs backwards because detaching shortens the child list. Going forwards over 3 children,
    // detaching child 0 would move child 1 into its place, and the next step would miss it.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = parent->GetChild(i).gameObject();
        child.SetActive(false);
        // Detaching takes the child out of the container at once, so the new units do not stand
        // beside old ones, whenever Destroy takes effect.
        child.transform().SetParent(nullptr, false);
        engine::Destroy(&child);
    }
}

void MasterCupViewController::SetMaseterCupUnitList() {
    ClearUnits();
    const auto& list = ScheduleList();
    // The whole list is scanned first because the choice of the selected unit depends on the
    // others: an ended contest is chosen when none is running or being calculated.
    bool anyRunning = false, anyCalculating = false, anyEnded = false;
    for (const auto& entry : list) {
        if (!entry) continue;
        anyRunning |= entry->Status == MasterCupStatus::IN_PROGRESS;
        anyCalculating |= IsCalculating(entry->Status);
        anyEnded |= entry->Status == MasterCupStatus::END;
    }
    auto* source = unitTemplate.get();
    auto* parent = unitContainer.get();
    if (!source || !parent) return;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const auto& entry = list[static_cast<std::size_t>(i)];
        // Null entries get no unit, but i still counts them, so a unit's index stays its position
        // in the schedule. With a null at 1, the units carry 0 and 2.
        if (!entry) continue;
        engine::GameObject* go = engine::Instantiate(*source, parent);
        go->SetName("MasterCupUnit_" + std::to_string(i));
        go->transform().SetLocalPosition({0, 0, 0});
        go->SetActive(true);
        auto* unit = go->GetComponent<MasterCupUnitViewController>();
        if (!unit) continue;
        // The button is bound by the unit's own Awake or by SetInfo; if neither has run yet, the
        // rename is passed over.
        if (auto* button = unit->btnSelect.get()) button->gameObject().SetName("btnSelect_" + std::to_string(i));
        // Must be set before the selection below, because ButtonSelectObj stops at a unit without
        // a page and the detail would stay unfilled.
        unit->page = this;
        unit->SetInfo(i, entry->MasterCupType, entry->Status, entry->BeginDate, entry->EndDate,
                      std::to_string(entry->MasterCups.MinLevel), std::to_string(entry->MasterCups.MaxLevel));
        bool select = false;
        // Order of choice: running, then calculating, then ended, then position 1 when none of
        // these exists. If several contests match, each selects itself in turn and the last one
        // keeps the selection: END, END, PREPARING first selects 0 and then 1.
        if (anyRunning) select = entry->Status == MasterCupStatus::IN_PROGRESS;
        else if (anyCalculating) select = IsCalculating(entry->Status);
        else if (anyEnded) select = entry->Status == MasterCupStatus::END;
        else select = i == 1;
        if (select) unit->ButtonSelectObj();
    }
}

void MasterCupViewController::RegisteredCallbackNonSelected(MasterCupUnitViewController& unit) {
    // The unit has already shown its mark when it calls this. Without the test, a second tap on
    // the selected unit would hide the mark again through the line below.
    if (_selectedUnit.get() == &unit) return;
    if (auto* previous = _selectedUnit.get()) previous->CallbackNonSelect();
    _selectedUnit = &unit;
}

// ---------------------------------------------------------------- detail

void MasterCupViewController::SetMasterCupDetailInfo(int index) {
    const auto& list = ScheduleList();
    // Returns before selectIndex changes, so a bad index or a null entry leaves both the old
    // detail and the target of the buttons in place.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) return;
    const MasterCupScheduleDesc& entry = *list[static_cast<std::size_t>(index)];
    selectIndex = index;
    // The model is also told which type is selected; model can be null or differ from _listModel,
    // so it is tested on its own.
    if (model) model->SelectMstCupType = entry.MasterCupType;

    // A cup whose fish has no row shows no fish rather than failing.
    const auto fish = tb_Fish::Manager.GetItemByIndex(entry.MasterCups.FishIndex);
    SetText(masterCupInfo.FishName,
            fish ? Skerry::QX_Localization::Instance().GetText(sys::Format("tb_Fish_name_{0}", entry.MasterCups.FishIndex),
                                                              Skerry::eTextCategory::tb_Fish)
                 : std::string());
    if (auto* picture = masterCupInfo.FishImage.get()) {
        picture->SetSpriteName(fish ? fish->Code : std::string());
        // The picture is switched back on as well, since the contest selected before may have
        // hidden it.
        picture->gameObject().SetActive(fish != nullptr);
    }
    SetText(masterCupInfo.MasterCupName, TitleText(entry.MasterCupType));

    // The old countdown has to stop first. Otherwise two loops would write to the same text, and
    // the time would jump between two contests.
    StopCoroutine(_countdown);
    _countdown = StartCoroutine(RemainTimeCountdown(entry.Status, entry.EndDate));

    SetMentionInfo(entry);
    SetNewsInfo();
    SetButtons(entry.Status);
    SetExplanation(entry.MasterCupType);
}

// The end date is taken by value: the loop goes on across waits, and a reference into the schedule
// would dangle once the list is filled again.
engine::Routine MasterCupViewController::RemainTimeCountdown(MasterCupStatus status, std::string endDate) {
    switch (status) {
    // Statuses other than running need one fixed text, so the coroutine writes it and ends without
    // a loop.
    case MasterCupStatus::PREPARING: SetText(masterCupInfo.RemainTime, CupText("MasterCup_Preparation")); co_return;
    case MasterCupStatus::WAITING_RESULT:
    case MasterCupStatus::IN_SETTLEMENT: SetText(masterCupInfo.RemainTime, CupText("MasterCup_Calculating")); co_return;
    case MasterCupStatus::END: SetText(masterCupInfo.RemainTime, CupText("MasterCup_End")); co_return;
    case MasterCupStatus::IN_PROGRESS: break;
    default: co_return;
    }
    const sys::DateTime end = QX_Util::GetDateTimeCheck(endDate);
    // This first reading decides whether the loop runs at all; a contest still marked as running
    // but past its end goes straight to the final text.
    sys::TimeSpan remain = end - QX_Util::GetNowDateTime(true);
    while (remain.Ticks() > 0) {
        // Read again in each pass rather than counted down by one, so a late wake-up does not add
        // up to a wrong time. The value may drop below zero here, which is why hours and minutes
        // are clamped.
        remain = end - QX_Util::GetNowDateTime(true);
        // The whole hours left (a contest may run for days) and the minutes.
        const std::int64_t hours = std::max<std::int64_t>(remain.Ticks(), 0) / sys::TimeSpan::TicksPerHour;
        SetText(masterCupInfo.RemainTime,
                sys::Format(CupText("MasterCup_LimitTime"), hours, std::max(remain.Minutes(), 0)));
        co_await engine::WaitForSeconds(1.0f);
    }
    // The final text gets "00" as strings in the same two places that take numbers above.
    SetText(masterCupInfo.RemainTime, sys::Format(CupText("MasterCup_LimitTime"), "00", "00"));
}

void MasterCupViewController::SetMentionInfo(const MasterCupScheduleDesc& entry) {
    const auto& cup = entry.MasterCups;
    // For a contest the player has joined, the own result takes the place of the status message,
    // whatever the status is.
    if (cup.IsPlayerJoined) {
        const int rank = cup.MyRankingInfo.Rank;
        const int score = cup.MyRankingInfo.UserScore;
        std::string text;
        switch (entry.MasterCupType) {
        case Cup::TIME_ATTACK: {
            // The score is read as milliseconds. A score of 83450 gives 1 minute, 23 seconds and
            // 450 milliseconds; the last two join to 23.45, so the text gets 1, "23.45" and the
            // rank.
            const sys::TimeSpan span(static_cast<std::int64_t>(score) * sys::TimeSpan::TicksPerMillisecond);
            const double seconds = span.Milliseconds() * 0.001 + span.Seconds();
            text = sys::Format(CupText("MasterCup_TimeAttack_Info"), span.Minutes(), sys::Format("{0:F2}", seconds), rank);
            break;
        }
        case Cup::BIG_FISH: {
            // The unit setting picks the wording, and the size goes through ConvertUnitFishSize
            // before it is put into the text.
            const bool cm = Skerry::QX_DataManager::Instance().distanceUnitType == QX_Enum::eUnitType::cm;
            text = sys::Format(CupText(cm ? "MasterCup_BigFish_CmInfo" : "MasterCup_BigFish_YdInfo"),
                               QX_Util::ConvertUnitFishSize(static_cast<float>(score)), rank);
            break;
        }
        default: // the damage contest; a cup without a type counts as one
            text = sys::Format(CupText("MasterCup_Damage_Info"), score, rank);
            break;
        }
        // Applies to all contest types: a rank of 0 or below means that there is no place to show
        // yet, so the text built above is replaced as a whole.
        if (rank <= 0) text = CupText("MasterCup_RefreshText");
        SetText(masterCupInfo.MentionInfo, text);
        return;
    }
    // For a player who has not joined. A status outside the listed ones leaves the text of the
    // contest shown before.
    switch (entry.Status) {
    case MasterCupStatus::PREPARING: SetText(masterCupInfo.MentionInfo, CupText("MasterCup_Waiting")); break;
    case MasterCupStatus::IN_PROGRESS: SetText(masterCupInfo.MentionInfo, CupText("MasterCup_NonAttend")); break;
    case MasterCupStatus::WAITING_RESULT:
    case MasterCupStatus::IN_SETTLEMENT: SetText(masterCupInfo.MentionInfo, CupText("MasterCup_Calculating_Notice")); break;
    case MasterCupStatus::END: SetText(masterCupInfo.MentionInfo, CupText("MasterCup_End_Notice")); break;
    }
}

void MasterCupViewController::SetNewsInfo() {
    // Looks through the whole schedule, not at the selected contest, and stops at the first one
    // running, so the news stays the same whichever unit is tapped.
    for (const auto& entry : ScheduleList())
        if (entry && entry->Status == MasterCupStatus::IN_PROGRESS) {
            SetText(masterCupInfo.NewsInfo, sys::Format(CupText("MasterCup_Notice_Text"), TitleText(entry->MasterCupType)));
            return;
        }
    SetText(masterCupInfo.NewsInfo, CupText("MasterCup_Notice_Text2"));
}

void MasterCupViewController::SetButtons(MasterCupStatus status) {
    auto& info = masterCupInfo;
    switch (status) {
    case MasterCupStatus::PREPARING:
    case MasterCupStatus::IN_PROGRESS: {
        const bool running = status == MasterCupStatus::IN_PROGRESS;
        // Enter is shown while the contest is being prepared but cannot be used until it runs.
        // From the calculating phase on, Result takes its place.
        SetShown(info.EnterBtn, true);
        SetUsable(info.EnterBtn, running);
        SetUsable(info.RankingViewBtn, running);
        SetShown(info.ResultBtn, false);
        break;
    }
    case MasterCupStatus::WAITING_RESULT:
    case MasterCupStatus::IN_SETTLEMENT:
    case MasterCupStatus::END:
        SetShown(info.EnterBtn, false);
        // The ranking can be opened in every listed status except PREPARING.
        SetUsable(info.RankingViewBtn, true);
        SetShown(info.ResultBtn, true);
        break;
    }
}

void MasterCupViewController::SetExplanation(Cup type) {
    // A cup without a type gets the same explanation as URC. Other values match no case and leave
    // the text as it was.
    switch (type) {
    case Cup::None:
    case Cup::URC: SetText(masterCupInfo.CupExplanation, CupText("MasterCup_Urc_Explain")); break;
    case Cup::BIG_FISH: SetText(masterCupInfo.CupExplanation, CupText("MasterCup_Big_Explain")); break;
    case Cup::TIME_ATTACK: SetText(masterCupInfo.CupExplanation, CupText("MasterCup_TimeAttack_Explain")); break;
    }
}

// ---------------------------------------------------------------- buttons

void MasterCupViewController::ButtonEnterGame() {
    // Does nothing when no contest is selected.
    if (const auto entry = SelectedEntry()) StartCoroutine(ReqeustMasterCupJoinToGame(*entry));
}

void MasterCupViewController::ButtonResult() {
    if (const auto entry = SelectedEntry()) StartCoroutine(ReqeustMasterCupRankingResult(entry->Idx));
}

void MasterCupViewController::ButtonRankingView() {
    // Uses the same coroutine as ButtonResult, so both buttons open the same popup; they differ in
    // the statuses in which they can be used.
    if (const auto entry = SelectedEntry()) StartCoroutine(ReqeustMasterCupRankingResult(entry->Idx));
}

void MasterCupViewController::ButtonReward() {
    if (const auto entry = SelectedEntry()) StartCoroutine(ReqeustMasterCupRankingReward(entry->Idx));
}

// The entry is a copy taken at the tap: an answer may refill the list meanwhile.
engine::Routine MasterCupViewController::ReqeustMasterCupJoinToGame(MasterCupScheduleDesc entry) {
    // Kept for the whole coroutine, so that both requests go to the same model even if the page is
    // shown anew in between.
    const auto cup = model;
    if (!cup) co_return;
    const auto join = cup->RequestMasterCupJoin(entry.Idx);
    co_await join;
    if (!join->IsSuccess()) co_return;
    // Asked for after the join has succeeded. Either failure ends the coroutine before the sound,
    // the shared data or the scene is touched.
    const auto estimate = cup->RequestMasterCupEstimatedRanking(entry.Idx);
    co_await estimate;
    if (!estimate->IsSuccess()) co_return;

    // Without its stage the contest cannot be played: nothing changes.
    const auto stage = tb_Stage::Manager.GetItemByIndex(entry.MasterCups.StageIndex);
    if (!stage) {
        engine::Log::Error("MasterCup: contest " + std::to_string(entry.Idx) + " names stage " +
                           std::to_string(entry.MasterCups.StageIndex) + ", which has no row; not entered");
        co_return;
    }
    auto& sound = Skerry::QX_Sound::Instance();
    // Nothing below can end the coroutine early, so the shared game data is changed as one block
    // once all the checks are behind it.
    sound.StopNowBgm();
    sound.PlayUiButtonSound();
    auto& data = Skerry::QX_DataManager::Instance();
    data.isInGameStartSunglasses = true;
    if (data.playerData) data.playerData->SetStageData(stage);
    // The mode, the cup type and the stage are written before ChangeScene, so they are in place
    // when the game scene is asked for.
    data.inGameType = QX_Enum::eInGameType::MasterCup;
    data.masterCupType = entry.MasterCupType;
    // The row supplies just the event name; if it is missing, the event is logged with an empty
    // name and the player still enters.
    const auto row = tb_Mastercup::Manager.GetItemByIndex(entry.MasterCups.MasterCupIndex);
    if (auto* facebook = Skerry::PlatformService::Facebook())
        facebook->LogEvent(Skerry::eFacebookEventType::Mastercup, Skerry::eFacebookEventParam::Play_Mastercup,
                           row ? row->EventName : std::string());
    // The page is popped before the scene changes, and no member of the page is used after this
    // line.
    FlowNavigationHelper::Pop(this);
    FlowNavigationHelper::ChangeScene(Rivercast::eScene::InGame);
}

engine::Routine MasterCupViewController::ReqeustMasterCupRankingResult(int idx) {
    const auto cup = model;
    if (!cup) co_return;
    // The popup is opened after the chart has arrived, so a failed request opens nothing.
    const auto ranking = cup->RequestMasterCupRankingChart(idx);
    co_await ranking;
    if (!ranking->IsSuccess()) co_return;
    // The Result and Ranking buttons can each have a request under way; the answer that comes
    // second finds the popup open and leaves it alone.
    if (!FlowNavigationHelper::HasPopup(ePopupUi::Popup_MasterCupResult))
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_MasterCupResult);
}

engine::Routine MasterCupViewController::ReqeustMasterCupRankingReward(int idx) {
    const auto cup = model;
    if (!cup) co_return;
    // The rewards come first and then the ranking, one after the other. The popup needs both to
    // succeed, so a failure of the first also saves the second request.
    const auto rewards = cup->RequestMasterCupRankingRewardInfo(idx);
    co_await rewards;
    if (!rewards->IsSuccess()) co_return;
    const auto ranking = cup->RequestMasterCupRankingChart(idx);
    co_await ranking;
    if (!ranking->IsSuccess()) co_return;
    if (!FlowNavigationHelper::HasPopup(ePopupUi::Popup_MasterCupRankingRewardInfo))
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_MasterCupRankingRewardInfo);
}
