/*
 * Builds two popups from code, one listing cup rankings and one listing reward tiers, and fills
 * them from the shared view model each time they are shown. RegisterTemplate has to run first: it
 * registers the row template and the popup template whose node names Awake later looks up. Awake
 * binds widgets and listeners once, then Show calls Init, which fetches the model and hands the
 * list a freshly built source before refilling it. The ranking popup also runs a coroutine that
 * rewrites the countdown label, so the code that starts or ends it goes through the one stored
 * handle.
 */
#include "events/mastercup/screens/MasterCupRankingPopups.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;
using Cup = Skerry::QX_Enum::eMasterCupType;

namespace {

// The time to the next ranking update: minutes and seconds, led by the whole
// hours once it is an hour or more away; never below zero.
std::string RenewTimeText(sys::TimeSpan remain) {
    const sys::TimeSpan left(std::max<std::int64_t>(remain.Ticks(), 0));
    // Hours come from the total ticks, not from an hours component, so spans over a day keep
    // counting up: 26 hours reads "26:00:00". 3725 seconds gives hours 1 and "01:02:05", while 125
    // seconds gives hours 0 and "02:05".
    const std::int64_t hours = left.Ticks() / sys::TimeSpan::TicksPerHour;
    if (hours > 0) return sys::Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
    return sys::Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

constexpr const char* kRowTemplate = "MasterCupListUnit";
constexpr const char* kRewardRowTemplate = "MasterCupRankingRewardInfo";

std::string Localized(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
// A template because the two popup classes share the method names ButtonClose and ButtonBlind but
// no common base that declares them here.
template <class Popup>
void WireClose(Popup& popup, const engine::Ref<engine::Button>& close, const engine::Ref<engine::Button>& blind) {
    // The listeners hold a Ref and resolve it at click time, so a click that arrives when the
    // popup no longer resolves does nothing.
    const engine::Ref<Popup> self(&popup);
    if (auto* b = close.get()) b->onClick.AddListener([self] {
        if (auto* p = self.get()) p->ButtonClose();
    });
    if (auto* b = blind.get()) b->onClick.AddListener([self] {
        if (auto* p = self.get()) p->ButtonBlind();
    });
}

} // namespace

// ---------------------------------------------------------------- ranking popup

void MasterCup_PopupRankingInfo::RegisterTemplate() {
    {
        // The same name serves as node name, registration key and the cellTemplate given to
        // RankingListNode below; the list finds its rows only while these agree.
        ViewNode row = RankingRowCell::Node(kRowTemplate, true);
        row.Add<RankingRowCell>();
        engine::ViewTemplates::Register(kRowTemplate, row);
    }
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MasterCupResult", [](engine::GameObject& root) {
            ViewNode own("MyRankingGroup");
            // Adds the same widget nodes as a list row, unit label included, so MyRankingGroup can
            // bind them with the code the cells use.
            RankingRowWidgets::AddNodes(own, true);
            ViewNode("Popup_MasterCupResult")
                .Stretch()
                .Group()
                .Add<MasterCup_PopupRankingInfo>()
                .Children({
                    ButtonNode("btnBlind").Stretch(),
                    own,
                    TextNode("renewTimeText"),
                    TextNode("noRankText"),
                    RankingListNode("rankingList", kRowTemplate, 100),
                    ButtonNode("btnClose", "Close"),
                })
                .BuildRoot(root);
        });
}

void MasterCup_PopupRankingInfo::Awake() {
    PopupViewController::Awake();
    // A second pass would add the click listeners again, and one press would then pop twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    rankingList = engine::FindWidget<engine::RecyclingScrollList>(root, "rankingList");
    closeButton = engine::FindWidget<engine::Button>(root, "btnClose");
    blindButton = engine::FindWidget<engine::Button>(root, "btnBlind");
    noRankText = engine::FindWidget<engine::Text>(root, "noRankText");
    renewTimeText = engine::FindWidget<engine::Text>(root, "renewTimeText");
    // Binding starts at the group, not at the popup root, because the list rows contain widgets
    // with the same names.
    if (auto* own = engine::FindChild(root, "MyRankingGroup")) MyRankingGroup.Bind(*own);
    WireClose(*this, closeButton, blindButton);
}

void MasterCup_PopupRankingInfo::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Init();
}

void MasterCup_PopupRankingInfo::Hide() {
    // The countdown is stopped before the base class hides the popup, and the handle is cleared so
    // that no later stop acts on a finished run.
    StopCoroutine(_countdown);
    _countdown = {};
    PopupViewController::Hide();
}

void MasterCup_PopupRankingInfo::OnBackKey() { ButtonClose(); }

void MasterCup_PopupRankingInfo::ButtonClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Rivercast::FlowNavigationHelper::Pop(this);
}

// Fetches the model anew on each Show. With no model both setters return early and the widgets
// keep their current content.
void MasterCup_PopupRankingInfo::Init() {
    model = Rivercast::GameIoc::MasterCupViewModel();
    SetMyRankingObject();
    SetRankingChartCreateObjects();
}

void MasterCup_PopupRankingInfo::SetMyRankingObject() {
    if (!model) return;
    const RankingInfoDesc* mine = model->GetMyRankingData();
    const RankingInfoDesc row = mine ? *mine : MasterCupViewModel::ToOwnRankingInfo(nullptr);
    // Rank 0 or below reads as the localized text and rank 57 as "57". For ranks 1 to 3 the string
    // is built too, but SetOwnRankingRow shows a medal in its place.
    const std::string rank = row.Rank <= 0 ? Localized("MasterCup_PredictionRanking", Skerry::eTextCategory::MasterCup)
                                           : std::to_string(row.Rank);
    SetOwnRankingRow(MyRankingGroup, row, rank, MasterCupViewModel::GetRankingScoreText(model->SelectMstCupType, row.UserScore));
}

void MasterCup_PopupRankingInfo::SetRankingChartCreateObjects() {
    auto* list = rankingList.get();
    if (!list || !model) return;
    // Old cells go first, then the source is built and attached, then the count is set, and only
    // then is the list refilled: cells read the source while they are being placed.
    list->ClearCells();
    auto source = std::make_shared<RankingRowSource>();
    if (const auto ranking = model->GetSelectMasterCupRankingInfo()) source->rows = ranking->RankingList;
    source->unrankedText = "- - - -";
    // The cup type is captured by value, so rows placed later by scrolling keep the score format
    // of the type selected now, even if the model's selection changes.
    source->score = [type = model->SelectMstCupType](int score) { return MasterCupViewModel::GetRankingScoreText(type, score); };
    UseRankingRows(*list, source);
    if (!source->rows.empty()) {
        SetText(noRankText, "");
        // The count is fixed and does not follow the number of records. With 12 records, positions
        // 0 to 11 show players and position 12 falls through to an empty row numbered "13".
        list->totalCount = Skerry::QX_Define::SHOW_RANKING_LIST_COUNT;
        list->RefillCells();
    } else {
        SetText(noRankText, Localized("Ranking_List_None", Skerry::eTextCategory::Ranking));
        // No refill is needed here, since the cells were already cleared above.
        list->totalCount = 0;
    }
    switch (model->GetSelectedMasterCupStatus()) {
    case MasterCupStatus::PREPARING:
    case MasterCupStatus::IN_PROGRESS:
        // Init can run again on a later Show; without this stop two coroutines would write to the
        // same label.
        StopCoroutine(_countdown);
        _countdown = StartCoroutine(UpdateCountdown(model->GetNextRenewTime()));
        break;
    case MasterCupStatus::WAITING_RESULT:
    case MasterCupStatus::IN_SETTLEMENT:
    case MasterCupStatus::END:
        // A countdown still running would overwrite the closing text at its next tick.
        StopCoroutine(_countdown);
        _countdown = {};
        SetText(renewTimeText, Localized("MasterCup_Renewal_Time_End", Skerry::eTextCategory::MasterCup));
        break;
    default: break; // a status the server has not defined changes nothing
    }
}

// Takes the string by value so that the coroutine owns its copy across suspensions.
engine::Routine MasterCup_PopupRankingInfo::UpdateCountdown(std::string nextRenewTime) {
    const sys::DateTime next = QX_Util::GetDateTimeCheck(nextRenewTime);
    // The remaining time is measured against the clock on each pass instead of being counted down,
    // so late wake-ups do not add up to drift.
    sys::TimeSpan remain = next - QX_Util::GetNowDateTime(true);
    // Tests the value from the previous pass, so the last pass may compute a negative span, which
    // RenewTimeText clamps. With 2.4 seconds left and exact one-second waits the label reads
    // "00:02", "00:01", "00:00" and "00:00" again before the loop ends.
    while (remain.TotalSeconds() > 0) {
        remain = next - QX_Util::GetNowDateTime(true);
        SetText(renewTimeText, RenewTimeText(remain));
        co_await engine::WaitForSeconds(1.0f);
    }
    // Also covers an update time that has already passed, where the loop body never runs.
    SetText(renewTimeText, "00:00");
}

// ---------------------------------------------------------------- reward popup

void MasterCup_PopupRankRewardInfo::RegisterTemplate() {
    {
        ViewNode row = RankingRewardRowCell::Node(kRewardRowTemplate);
        row.Add<RankingRewardRowCell>();
        engine::ViewTemplates::Register(kRewardRowTemplate, row);
    }
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MasterCupRankingRewardInfo", [](engine::GameObject& root) {
            ViewNode("Popup_MasterCupRankingRewardInfo")
                .Stretch()
                .Group()
                .Add<MasterCup_PopupRankRewardInfo>()
                .Children({
                    ButtonNode("btnBlind").Stretch(),
                    TextNode("titleText"),
                    RankingListNode("rewardList", kRewardRowTemplate, 120),
                    ButtonNode("btnClose", "Close"),
                })
                .BuildRoot(root);
        });
}

void MasterCup_PopupRankRewardInfo::Awake() {
    PopupViewController::Awake();
    // Keeps the listeners single, as in the ranking popup.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    rewardList = engine::FindWidget<engine::RecyclingScrollList>(root, "rewardList");
    closeButton = engine::FindWidget<engine::Button>(root, "btnClose");
    blindButton = engine::FindWidget<engine::Button>(root, "btnBlind");
    titleText = engine::FindWidget<engine::Text>(root, "titleText");
    WireClose(*this, closeButton, blindButton);
}

void MasterCup_PopupRankRewardInfo::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Init();
}

void MasterCup_PopupRankRewardInfo::OnBackKey() { ButtonClose(); }

void MasterCup_PopupRankRewardInfo::ButtonClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Rivercast::FlowNavigationHelper::Pop(this);
}

void MasterCup_PopupRankRewardInfo::Init() {
    model = Rivercast::GameIoc::MasterCupViewModel();
    // Returning here leaves both the title and the list untouched.
    if (!model) return;
    switch (model->SelectMstCupType) {
    case Cup::TIME_ATTACK: SetText(titleText, Localized("MasterCup_TimeAttack_reward", Skerry::eTextCategory::MasterCup)); break;
    case Cup::BIG_FISH: SetText(titleText, Localized("MasterCup_Big_reward", Skerry::eTextCategory::MasterCup)); break;
    case Cup::URC: SetText(titleText, Localized("MasterCup_Urc_reward", Skerry::eTextCategory::MasterCup)); break;
    default: break; // another type leaves the title as it is
    }
    SetRankingRewardChartCreateObjects();
}

void MasterCup_PopupRankRewardInfo::SetRankingRewardChartCreateObjects() {
    auto* list = rewardList.get();
    if (!list || !model) return;
    list->ClearCells();
    auto source = std::make_shared<RankingRewardSource>();
    // Null tiers are skipped, so a list position can differ from the chart index: if entry 1 of 3
    // is null, entry 2 lands at position 1. The total therefore comes from the collected tiers,
    // not from the chart count.
    for (int i = 0; i < model->GetMasterCupRankRewardChartCount(); ++i)
        if (auto tier = model->GetMasterCupRankingRewardChart(i)) source->tiers.push_back(std::move(tier));
    // Compared with each tier's RankingRewardIdx in the cell, not with its list position, so
    // skipped entries do not shift the mark.
    source->willReceiveIndex = model->GetWiilRecieveMasterCupRankRewardIndex();
    UseRankingRewards(*list, source);
    list->totalCount = static_cast<int>(source->tiers.size());
    list->RefillCells();
}
