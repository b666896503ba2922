/*
 * Builds the season ranking page and its reward popup from registered templates and fills both
 * from the shared ranking model. Awake binds the widgets by node name and wires the buttons once,
 * while Init runs at each Show, takes the model and fills the views. A button that needs the
 * server starts a coroutine, which awaits the request and then redraws the page or opens a popup,
 * so a failed answer changes nothing on the views. The popup sends no request itself: it reads the
 * tiers that the page's coroutine has just loaded into the model.
 */
#include "events/ranking/RankingViewController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "events/RankingViewModel.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_Time.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/ScreenTemplates.h"
#include "missions/tutorial/TutorialManager.h"

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;

namespace {

constexpr const char* kRowTemplate = "RankingListItem";
constexpr const char* kRewardRowTemplate = "RankingRewardInfo";

// Texts come from the Ranking category, so a key that lives in another one, such as the page
// title's Common_Ranking, must not go through here.
std::string RankingText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Ranking);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (auto* b = button.get()) b->SetInteractable(usable);
}
// Shared by both screens, with Screen deduced from the first argument, so the handler has to be a
// member of that same class and take no arguments.
template <class Screen>
void Wire(Screen& screen, const engine::Ref<engine::Button>& button, void (Screen::*handler)()) {
    // The listener holds a Ref rather than the bare pointer, and looks it up at each click; once
    // the lookup gives null, the click does nothing instead of calling into a screen that is gone.
    const engine::Ref<Screen> self(&screen);
    if (auto* b = button.get()) b->onClick.AddListener([self, handler] {
        if (auto* s = self.get()) (s->*handler)();
    });
}

} // namespace

// ---------------------------------------------------------------- template

void RankingViewController::RegisterTemplate() {
    {
        // The row template is registered under the same name that RankingListNode gets below. If
        // the two names differ, the list asks for a row that this code never registered.
        ViewNode row = RankingRowCell::Node(kRowTemplate, false);
        row.Add<RankingRowCell>();
        engine::ViewTemplates::Register(kRowTemplate, row);
    }
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Ranking_Ui", [](engine::GameObject& root) {
        // The player's own row has the same kind of nodes as a list row but sits under its own
        // parent, so that Awake can bind it starting from that parent instead of the page root.
        ViewNode own("MyRankingGroup");
        RankingRowWidgets::AddNodes(own, false);
        ViewNode("Ranking_Ui")
            .Stretch()
            .Group()
            .Add<RankingViewController>()
            .Children({
                ViewNode("RankingBaseGroup").Children({
                    TextNode("InfoText"),
                    TextNode("EndDateText"),
                    TextNode("NoRankText"),
                    ViewNode("RankingSeasonGroup").Children({
                        TextNode("TitleText"),
                        TextNode("SeasonNumberText"),
                        ButtonNode("PrevSeasonBtn", "Previous"),
                        ButtonNode("NextSeasonBtn", "Next"),
                    }),
                }),
                own,
                RankingListNode("rankingList", kRowTemplate, 100),
                ViewNode("RewardGroup").Children({
                    ButtonNode("RewardInfoBtn", "Rewards"),
                    ButtonNode("RewardedBtn", "Claim"),
                }),
            })
            .BuildRoot(root);
    });
}

// ---------------------------------------------------------------- show and hide

void RankingViewController::Awake() {
    IBaseUi::Awake();
    // AddListener adds to the listeners already there, so a second pass would make one tap run its
    // handler twice. The flag keeps binding and wiring to one pass per page.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    // The names here must equal those in RegisterTemplate. The users of these fields test them for
    // null, so a misspelt name shows no error there, just a text or button that never changes.
    rankingList = engine::FindWidget<engine::RecyclingScrollList>(root, "rankingList");
    baseGroup.InfoText = engine::FindWidget<engine::Text>(root, "InfoText");
    baseGroup.EndDateText = engine::FindWidget<engine::Text>(root, "EndDateText");
    baseGroup.NoRankText = engine::FindWidget<engine::Text>(root, "NoRankText");
    auto& season = baseGroup.SeasonGroup;
    season.TitleText = engine::FindWidget<engine::Text>(root, "TitleText");
    season.SeasonNumberText = engine::FindWidget<engine::Text>(root, "SeasonNumberText");
    season.PrevBtn = engine::FindWidget<engine::Button>(root, "PrevSeasonBtn");
    season.NextBtn = engine::FindWidget<engine::Button>(root, "NextSeasonBtn");
    rewardGroup.RewardInfoBtn = engine::FindWidget<engine::Button>(root, "RewardInfoBtn");
    rewardGroup.RewardedBtn = engine::FindWidget<engine::Button>(root, "RewardedBtn");
    if (auto* own = engine::FindChild(root, "MyRankingGroup")) MyRankingGroup.Bind(*own);
    Wire(*this, season.PrevBtn, &RankingViewController::ButtonPrevSeasonPage);
    Wire(*this, season.NextBtn, &RankingViewController::ButtonNextSeasonPage);
    Wire(*this, rewardGroup.RewardedBtn, &RankingViewController::ButtonGetRewarded);
    Wire(*this, rewardGroup.RewardInfoBtn, &RankingViewController::ButtonRewardInfo);
}

// No season is requested here: Init draws what the model already holds. The title is set again in
// OnForeground, since the bar that shows it does not belong to this page.
void RankingViewController::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    SetTitle();
    TutorialManager::Instance()->CheckContentsTutorial(eContentsTutorialType::Ranking);
    Init();
}

void RankingViewController::Init() {
    // The model is taken anew at each show, and may be null; SetupView then leaves the page as it
    // was, and both season buttons end up unusable.
    model = Rivercast::GameIoc::RankingViewModel();
    SetupView();
    // The season buttons are set here and in the two step handlers, not in SetupView, so redrawing
    // after a season has loaded does not undo what the step decided.
    SetUsable(baseGroup.SeasonGroup.PrevBtn, model && model->IsPreviousSeason());
    // Next starts unusable and is turned on by a step back.
    SetUsable(baseGroup.SeasonGroup.NextBtn, false);
}

void RankingViewController::Hide() {
    // The top bar is shared with other screens, so the title is emptied here; otherwise it would
    // stay above whatever is shown next.
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetTopMenuTitle("");
    IBaseUi::Hide();
}

void RankingViewController::OnForeground(const std::string& closedName) {
    IBaseUi::OnForeground(closedName);
    // A screen that was on top may have changed or emptied the shared title, as Hide does here, so
    // the page puts its own back.
    SetTitle();
}

void RankingViewController::OnBackKey() { FlowNavigationHelper::Pop(this); }

void RankingViewController::SetTitle() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(Skerry::QX_Localization::Instance().GetText("Common_Ranking", Skerry::eTextCategory::Common));
}

// ---------------------------------------------------------------- set-up

void RankingViewController::SetupView() {
    // This one test covers the three setters below, which use the model without testing it. Call
    // them from here, or test the model first.
    if (!model) return;
    SetSeasonHeader();
    SetRankingList();
    SetMyRanking();
    SetUsable(rewardGroup.RewardedBtn, model->IsWhetherRankingReward());
}

void RankingViewController::SetSeasonHeader() {
    SetText(baseGroup.InfoText, RankingText("Ranking_Description"));
    // Without the answered season in the list the header keeps its texts.
    const auto season = model->GetRankingSeasonInfo();
    // The description above is already written at this point, so a missing season affects the end
    // text, the title and the number.
    if (!season) return;
    switch (model->GetSelectRankingSeasonState()) {
    case RankSeasonState::NotStated:
    case RankSeasonState::Ing: {
        // The time is read once and also serves as the fallback for the end date, so a date that
        // cannot be parsed gives a span of exactly zero and the text shows 0 hours and 0 minutes.
        const sys::DateTime now = QX_Time::GetNowDateTime();
        // An end date that does not parse reads as now.
        const sys::DateTime end = sys::DateTime::TryParse(season->SeasonEndDate).value_or(now);
        // A running season whose end has passed (the server has not settled
        // it yet) has no time left, not a negative one.
        const sys::TimeSpan span = std::max(end - now, sys::TimeSpan());
        // With 2 days, 5 hours and 40 minutes left the text gets 2 and 5, and the minutes are
        // dropped. With 23 hours and 40 minutes left Days() is 0, so the other text gets 23 and
        // 40.
        if (span.Days() != 0)
            SetText(baseGroup.EndDateText, sys::Format(RankingText("Ranking_End_DayTime"), span.Days(), span.Hours()));
        else
            SetText(baseGroup.EndDateText, sys::Format(RankingText("Ranking_End_Time"), span.Hours(), span.Minutes()));
        break;
    }
    case RankSeasonState::BeingSettled:
    case RankSeasonState::End: SetText(baseGroup.EndDateText, RankingText("Ranking_End")); break;
    default: break; // a state the server has not defined leaves the end text
    }
    SetText(baseGroup.SeasonGroup.TitleText, sys::Format(RankingText("Ranking_Season"), season->SeasonYear));
    SetText(baseGroup.SeasonGroup.SeasonNumberText, std::to_string(season->SeasonOrder));
}

void RankingViewController::SetRankingList() {
    auto* list = rankingList.get();
    if (!list) return;
    // The old cells go first on both paths, so a season without rows does not keep showing the
    // rows of the one before.
    list->ClearCells();
    auto source = std::make_shared<RankingRowSource>();
    // A season without an answer leaves the rows empty and so takes the same path as a season in
    // which nobody is ranked.
    if (const auto ranking = model->GetSelectRankingSeasonInfo()) source->rows = ranking->RankingList;
    source->unrankedText = std::string(1, '-'); // (a one-letter literal trips a false -Wrestrict)
    source->score = [](int score) { return std::optional<MasterCupScoreText>(SeasonScoreText(score)); };
    UseRankingRows(*list, source);
    if (source->rows.empty()) {
        SetText(baseGroup.NoRankText, RankingText("Ranking_List_None"));
        // An earlier season may have left the full count here, so it is reset, and RefillCells is
        // not called.
        list->totalCount = 0;
        return;
    }
    // Takes away the notice that an empty season shown earlier may have left.
    SetText(baseGroup.NoRankText, "");
    // The count is fixed and does not follow the number of rows: a season with 3 rows still gets
    // all the positions. Code that serves a cell must therefore expect positions past the end of
    // the rows.
    list->totalCount = Skerry::QX_Define::SHOW_RANKING_LIST_COUNT;
    list->RefillCells();
}

void RankingViewController::SetMyRanking() {
    const RankingInfoDesc& mine = model->GetMyRankingData();
    // A rank of -1 stands for no rank and shows as a dash; other values, 0 included, are printed
    // as they are.
    const std::string rank = mine.Rank == -1 ? "-" : std::to_string(mine.Rank);
    SetOwnRankingRow(MyRankingGroup, mine, rank, SeasonScoreText(mine.UserScore));
}

// ---------------------------------------------------------------- seasons

int RankingViewController::ShownPosition() const {
    // The result is a position in the list, not a season index. With season indexes 7, 8 and 9 and
    // 8 selected, it is 1. The step handlers move by position and then send the SeasonIndex found
    // there.
    if (!model) return -1;
    const auto& seasons = model->GetRankingSeasonInfoList();
    for (std::size_t i = 0; i < seasons.size(); ++i)
        if (seasons[i]->SeasonIndex == model->GetSelectRankingSeasonIndex()) return static_cast<int>(i);
    return -1;
}

void RankingViewController::ButtonPrevSeasonPage() {
    const int i = ShownPosition();
    // Stops at the first season and also on -1, which ShownPosition gives without a model, so the
    // model can be used below without another test.
    if (i <= 0) return;
    // The step from position 1 lands on position 0, which has nothing before it, so the button is
    // turned off before the request goes out.
    if (i == 1) SetUsable(baseGroup.SeasonGroup.PrevBtn, false);
    SetUsable(baseGroup.SeasonGroup.NextBtn, true);
    StartCoroutine(RequestSeason(model->GetRankingSeasonInfoList()[static_cast<std::size_t>(i - 1)]->SeasonIndex));
}

void RankingViewController::ButtonNextSeasonPage() {
    const int i = ShownPosition();
    if (!model || i < 0) return;
    const int n = static_cast<int>(model->GetRankingSeasonInfoList().size());
    if (i >= n - 1) return;
    // With 3 seasons and position 1 shown, 1 + 2 equals 3: the step lands on position 2, the last
    // one, and Next is turned off.
    if (i + 2 == n) SetUsable(baseGroup.SeasonGroup.NextBtn, false);
    SetUsable(baseGroup.SeasonGroup.PrevBtn, true);
    StartCoroutine(RequestSeason(model->GetRankingSeasonInfoList()[static_cast<std::size_t>(i + 1)]->SeasonIndex));
}

engine::Routine RankingViewController::RequestSeason(int seasonIndex) {
    // The local copy keeps the model alive across the wait, even if Init replaces the member in
    // the meantime.
    const auto ranking = model;
    if (!ranking) co_return;
    const auto handle = ranking->RequestSeasonRankingChart(seasonIndex);
    co_await handle;
    // SetupView reads the member again rather than the local copy, so it draws whichever model the
    // page holds when the answer arrives.
    if (handle->IsSuccess()) SetupView(); // a failure keeps the season shown
}

void RankingViewController::ButtonGetRewarded() { StartCoroutine(RequestReward()); }

engine::Routine RankingViewController::RequestReward() {
    const auto ranking = model;
    if (!ranking) co_return;
    const auto handle = ranking->RequestRankingReward();
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    // Reached after a successful claim; on failure the coroutine has already ended without a
    // message of its own.
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType0, RankingText("Ranking_PopupMsg_Reward"), "", nullptr);
}

void RankingViewController::ButtonRewardInfo() { StartCoroutine(RequestRewardInfo()); }

engine::Routine RankingViewController::RequestRewardInfo() {
    const auto ranking = model;
    if (!ranking) co_return;
    const auto handle = ranking->RequestRankingRewardChart();
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    // Two quick taps start two requests. The test keeps the second answer from pushing the popup
    // again, and pushing after the wait means the popup's Init finds the tiers loaded.
    if (!FlowNavigationHelper::HasPopup(ePopupUi::Popup_RankingRewardInfo))
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_RankingRewardInfo);
}

// ---------------------------------------------------------------- reward popup

void Ranking_PopupRewardInfo::RegisterTemplate() {
    {
        // As with the page's rows, this name ties the registered row to the list node below, so
        // both use the one constant.
        ViewNode row = RankingRewardRowCell::Node(kRewardRowTemplate);
        row.Add<RankingRewardRowCell>();
        engine::ViewTemplates::Register(kRewardRowTemplate, row);
    }
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_RankingRewardInfo", [](engine::GameObject& root) {
            ViewNode("Popup_RankingRewardInfo")
                .Stretch()
                .Group()
                .Add<Ranking_PopupRewardInfo>()
                .Children({
                    ButtonNode("btnBlind").Stretch(),
                    RankingListNode("rewardList", kRewardRowTemplate, 120),
                    ButtonNode("btnClose", "Close"),
                })
                .BuildRoot(root);
        });
}

void Ranking_PopupRewardInfo::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    rewardList = engine::FindWidget<engine::RecyclingScrollList>(root, "rewardList");
    closeButton = engine::FindWidget<engine::Button>(root, "btnClose");
    blindButton = engine::FindWidget<engine::Button>(root, "btnBlind");
    Wire(*this, closeButton, &Ranking_PopupRewardInfo::ButtonClose);
    // A tap on the stretched blind takes the same way out as the close button, sound included.
    Wire(*this, blindButton, &Ranking_PopupRewardInfo::ButtonBlind);
}

void Ranking_PopupRewardInfo::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Init();
}

// Going through ButtonClose gives the back key the button sound too, whereas the ranking page's
// own back key pops without one.
void Ranking_PopupRewardInfo::OnBackKey() { ButtonClose(); }

void Ranking_PopupRewardInfo::ButtonClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

void Ranking_PopupRewardInfo::Init() {
    model = Rivercast::GameIoc::RankingViewModel();
    auto* list = rewardList.get();
    // Returning before ClearCells means that without a model the list keeps its former content.
    if (!list || !model) return;
    list->ClearCells();
    auto source = std::make_shared<RankingRewardSource>();
    // Tiers that come back null are left out instead of being handed to the cells.
    for (int i = 0; i < model->GetRankingRewardChartCount(); ++i)
        if (auto tier = model->GetRankingRewardChart(i)) source->tiers.push_back(std::move(tier));
    source->willReceiveIndex = model->GetWiilRecieveRewardIndex();
    UseRankingRewards(*list, source);
    // Counted from the tiers kept, not from the chart: a chart of 5 with one null gives 4 cells.
    list->totalCount = static_cast<int>(source->tiers.size());
    list->RefillCells();
}
