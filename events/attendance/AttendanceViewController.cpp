/*
 * Fills and pages a popup that shows one attendance board at a time. Init and the page buttons set
 * _currentAtdnType and then start LoadBoard, which awaits the check-in, awaits the board data, and
 * only then fills the cells, the texts, the visible view and the countdown. Basic days use cells
 * spawned from a pool under _Content, while event days use cells built into the template and found
 * by name in Awake. The view model is fetched again at each Init, and without it loading,
 * resetting and the countdown do nothing.
 */
#include "events/attendance/AttendanceViewController.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/DateTime.h"
#include "framework/NetFormat.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/SimpleBlueprintPool.h"
#include "framework/screens/ViewParts.h"

using Rivercast::FlowNavigationHelper;
using Skerry::OnClick;
using Skerry::SetShown;

namespace {

// Lookups fall back to the Attendance category; callers that need shared words, such as the day
// and hour units or the countdown format, name another one.
std::string Text(const std::string& key, Skerry::eTextCategory category = Skerry::eTextCategory::Attendance) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// An empty reference makes this a no-op, so callers may pass labels that were not found without
// checking them first.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (auto* b = button.get()) b->SetInteractable(usable);
}

// The board kind an event board is paged as: "e1" is the 7-day board, any
// other id the 14-day one.
AttendanceType KindOf(const AttendanceViewModel::EventBoard& board) {
    // A missing id also falls to Event_14. FindEventBoard matches "e2" exactly, so a board with
    // some third id gets a page here but no filled cells there.
    return board.id.value_or("") == "e1" ? AttendanceType::Event_07 : AttendanceType::Event_14;
}

// The reward's index picks the icon: reward_index 12 gives "Item_12".
std::string SpriteOf(const Rivercast::Service::Param::Atdnc& day) {
    return sys::Format("Item_{0}", day.reward_index);
}

// ---------------------------------------------------------------- template

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// The child names are a contract with the cell's Awake, which finds each widget by the same
// string; rename both together.
ViewNode DayCell(const std::string& name) {
    return ViewNode(name).Add<AttendanceBaseItemViewController>().Children({
        TextNode("_textIndex"),
        ViewNode("_Img").Add<AtlasImage>(),
        TextNode("_textCount"),
        ImageNode("_specialObj", "special").Inactive(),
        ImageNode("_rewardedCheckObj", "stamp").Inactive().Add<engine::Animator>([](engine::Animator& a) {
            // The animator starts off so that showing an old stamp plays nothing.
            // SetBasicAttendance switches it on for the one new stamp.
            a.SetEnabled(false);
        }),
    });
}

// Cells are numbered from zero, so seven cells with the prefix "event07_" run from "event07_0" to
// "event07_6". The controller's Awake rebuilds the same names from the same prefix and count. The
// view stays inactive until ShowView picks it.
ViewNode EventView(const std::string& name, const std::string& cellPrefix, int cells) {
    ViewNode view(name);
    view.Inactive();
    for (int i = 0; i < cells; ++i) view.Child(DayCell(cellPrefix + std::to_string(i)));
    return view;
}

// The digit in each _ViewObj_ name has to equal the integer value of its AttendanceType, because
// ShowView compares the two. The blueprint _attendanceObj sits beside _Content and not inside it,
// since ReturnBasicCells despawns everything it finds under _Content.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_Attendance")
        .Stretch()
        .Group()
        .Add<AttendanceViewController>()
        .Children({
            ButtonNode("_blindBtn").Stretch(),
            TextNode("_title"),
            TextNode("_info1"),
            TextNode("_info2"),
            TextNode("_nextTimeText"),
            ViewNode("_ViewObj_0").Inactive().Children({
                ViewNode("_Content"),
                DayCell("_attendanceObj").Inactive(),
            }),
            EventView("_ViewObj_1", "event07_", AttendanceViewController::kEvent07Cells),
            EventView("_ViewObj_2", "event14_", AttendanceViewController::kEvent14Cells),
            ButtonNode("_pagePrevBtn", "<"),
            ButtonNode("_pageNextBtn", ">"),
            ButtonNode("_resetBtn", "Reset"),
            ButtonNode("_pageCloseBtn", "Close"),
        })
        .BuildRoot(root);
}

} // namespace

void AttendanceViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_Attendance",
                                        &BuildPopup);
}

// ---------------------------------------------------------------- the day cell

void AttendanceBaseItemViewController::Awake() {
    // SetInfo and SetBasicAttendance call this by hand so that a cell can be filled before the
    // engine wakes it; the flag keeps the lookups to one run. The copy constructor does not carry
    // the flag over, so a spawned copy starts unwired and finds its own widgets.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _textIndex = engine::FindWidget<engine::Text>(go, "_textIndex");
    _textCount = engine::FindWidget<engine::Text>(go, "_textCount");
    _Img = engine::FindWidget<AtlasImage>(go, "_Img");
    _specialObj = engine::FindChild(go, "_specialObj");
    _rewardedCheckObj = engine::FindChild(go, "_rewardedCheckObj");
    _animator = engine::FindWidget<engine::Animator>(go, "_rewardedCheckObj");
}

void AttendanceBaseItemViewController::SetInfo(int day, int rewardCount, const std::string& spriteName, bool special,
                                               bool stamped) {
    // Event cells may be filled while their view is still inactive, so the widgets are looked up
    // here if that has not happened yet.
    Awake();
    SetText(_textIndex, std::to_string(day));
    SetText(_textCount, std::to_string(rewardCount));
    if (auto* icon = _Img.get()) icon->SetSpriteName(spriteName);
    SetShown(_specialObj, special);
    SetShown(_rewardedCheckObj, stamped);
}

// ---------------------------------------------------------------- show and hide

AttendanceViewController::AttendanceViewController() = default;
AttendanceViewController::~AttendanceViewController() = default;

void AttendanceViewController::Awake() {
    PopupViewController::Awake();
    // A second pass would append every view and cell to the lists again and bind the click
    // handlers twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _pagePrevBtn = engine::FindWidget<engine::Button>(go, "_pagePrevBtn");
    _pageNextBtn = engine::FindWidget<engine::Button>(go, "_pageNextBtn");
    _pageCloseBtn = engine::FindWidget<engine::Button>(go, "_pageCloseBtn");
    _resetBtn = engine::FindWidget<engine::Button>(go, "_resetBtn");
    _blindBtn = engine::FindWidget<engine::Button>(go, "_blindBtn");
    _title = engine::FindWidget<engine::Text>(go, "_title");
    _info1 = engine::FindWidget<engine::Text>(go, "_info1");
    _info2 = engine::FindWidget<engine::Text>(go, "_info2");
    _nextTimeText = engine::FindWidget<engine::Text>(go, "_nextTimeText");
    if (auto* content = engine::FindChild(go, "_Content")) _Content = &content->transform();
    _attendanceObj = engine::FindChild(go, "_attendanceObj");
    // A view that is not found still takes its slot as an empty reference, which keeps the list
    // index equal to the board kind.
    for (int i = 0; i < kBoardKinds; ++i) _ViewObj.emplace_back(engine::FindChild(go, "_ViewObj_" + std::to_string(i)));
    auto cells = [&go](const std::string& prefix, int count, auto& list) {
        for (int i = 0; i < count; ++i)
            if (auto* cell = engine::FindChild(go, prefix + std::to_string(i)))
                list.emplace_back(cell->GetComponent<AttendanceBaseItemViewController>());
    };
    cells("event07_", kEvent07Cells, _event07ObjList);
    cells("event14_", kEvent14Cells, _event14ObjList);
    // The free cells wait, inactive, under the template's own parent.
    if (auto* source = _attendanceObj.get())
        _pool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);

    OnClick<AttendanceViewController>(_pagePrevBtn.get(), this, &AttendanceViewController::OnBtnPrevPage);
    OnClick<AttendanceViewController>(_pageNextBtn.get(), this, &AttendanceViewController::OnBtnNextPage);
    OnClick<AttendanceViewController>(_resetBtn.get(), this, &AttendanceViewController::OnBtnReset);
    OnClick<AttendanceViewController>(_pageCloseBtn.get(), this, &AttendanceViewController::OnBtnClose);
    // The stretched button behind the popup's content closes it just as the close button does.
    OnClick<AttendanceViewController>(_blindBtn.get(), this, &AttendanceViewController::OnBtnClose);
}

void AttendanceViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Init();
}

// Every opening starts on the basic board, whatever page was shown last. Only the old cells go at
// once; texts, view and countdown wait for the load to succeed.
void AttendanceViewController::Init() {
    ReturnBasicCells();
    _attendanceVm = Rivercast::GameIoc::AttendanceViewModel();
    _currentAtdnType = AttendanceType::Basic;
    SetAttendanceInfo(_currentAtdnType);
}

// The countdown is stopped and the spawned cells go back to the pool before the base class hides
// the popup, so no day cell stays under _Content between two showings.
void AttendanceViewController::Hide() {
    StopCoroutine(_coNextAttendanceTime);
    ReturnBasicCells();
    PopupViewController::Hide();
}

void AttendanceViewController::OnBackKey() { OnBtnClose(); }

// Returns without waiting for the server. Code after a call to this must not assume that the board
// data or the cells are new.
void AttendanceViewController::SetAttendanceInfo(AttendanceType kind) { StartCoroutine(LoadBoard(kind)); }

// ---------------------------------------------------------------- loading

engine::Routine AttendanceViewController::LoadBoard(AttendanceType kind) {
    // This local copy keeps the model alive across the awaits, even if Init replaces the member
    // meanwhile.
    const auto model = _attendanceVm;
    if (!model) co_return;
    const auto check = model->RequestAttendanceRewardCheck();
    co_await check;
    if (!check->IsSuccess()) co_return; // the popup keeps what it showed
    const auto info = model->RequestAttendanceInfo();
    co_await info;
    if (!info->IsSuccess()) co_return;

    // Both members are replaced only after both requests have succeeded, so a failure at either
    // step leaves the previous boards whole.
    _basicAtdncDesc = model->GetBasicAttendanceData();
    _eventAtdnDesc = model->GetEventAttendanceData();
    if (!_eventAtdnDesc.empty()) {
        // The basic board always comes first and the event boards follow in the order received.
        // Boards "e1" and "e2" give Basic, Event_07, Event_14, and the page buttons walk exactly
        // this list. Null boards get no page.
        _activatedAtdnList = {AttendanceType::Basic};
        for (const auto& board : _eventAtdnDesc)
            if (board) _activatedAtdnList.push_back(KindOf(*board));
    }
    switch (kind) {
    case AttendanceType::Event_07:
    case AttendanceType::Event_14: SetEventAttendance(kind); break;
    case AttendanceType::Basic:
        // The basic board is the first page, so there is nothing before it, and a next page exists
        // only with an event board. On event pages the page handlers have already set both
        // buttons.
        SetUsable(_pagePrevBtn, false);
        SetUsable(_pageNextBtn, !_eventAtdnDesc.empty());
        SetBasicAttendance();
        break;
    }
    SetTexts(kind);
    // ShowView goes by _currentAtdnType and not by kind, which is why callers set that member
    // before they start a load.
    ShowView();
    StartCountdown();
}

void AttendanceViewController::ReturnBasicCells() {
    auto* content = _Content.get();
    if (!content || !_pool) return;
    // Runs from the last child to the first, because a despawned cell leaves _Content for the
    // pool's parent and would shift the indexes of the children after it.
    for (int i = content->childCount() - 1; i >= 0; --i) _pool->Despawn(&content->GetChild(i).gameObject());
}

std::vector<AttendanceBaseItemViewController*> AttendanceViewController::BasicCells() const {
    return Skerry::CellsUnder<AttendanceBaseItemViewController>(_Content.get());
}

// Places one pooled cell for each day entry. With no board or no day list the view ends up empty,
// since the old cells are returned before that check.
void AttendanceViewController::SetBasicAttendance() {
    // Every cell back first, so that a day never shows twice.
    ReturnBasicCells();
    const auto board = _basicAtdncDesc;
    if (!board || !board->data || !_pool) return;
    int position = 0;
    for (const auto& day : *board->data) {
        if (!day) continue;
        engine::GameObject* go = _pool->Spawn(_Content.get());
        if (!go) return;
        // Names count placed cells and not days, so a null entry leaves no gap: the first cell is
        // "basicDay_0" whatever day it shows.
        go->SetName("basicDay_" + std::to_string(position++));
        auto* cell = go->GetComponent<AttendanceBaseItemViewController>();
        if (!cell) continue;
        // Animator() is null until the cell has found its widgets. A reused cell may still have
        // its animator on from an earlier stamp, so it is switched off before the cell becomes
        // active.
        cell->Awake();
        if (auto* animator = cell->Animator()) animator->SetEnabled(false);
        go->SetActive(true);
        auto local = go->transform().localPosition();
        local.z = 0;
        go->transform().SetLocalPosition(local);
        // With a board count of 3, days 1, 2 and 3 are stamped and only day 3 can be the new one.
        // The stored flag is set as soon as the animation is granted, so the next load shows that
        // stamp still.
        const bool stamped = board->count >= day->count;
        if (board->count == day->count && !AttendanceViewModel::IsFirstCheck(AttendanceType::Basic)) {
            // Today's new stamp: its animation plays this once.
            AttendanceViewModel::SetFirstCheck(AttendanceType::Basic, true);
            if (auto* animator = cell->Animator()) animator->SetEnabled(true);
        }
        cell->SetInfo(day->count, day->reward_count, SpriteOf(*day), day->reward_type == 1, stamped);
    }
}

// The returned pointer belongs to _eventAtdnDesc and is good only until the next load replaces
// that list; do not keep it across an await.
const AttendanceViewModel::EventBoard* AttendanceViewController::FindEventBoard(AttendanceType kind) const {
    const std::string id = kind == AttendanceType::Event_07 ? "e1" : "e2";
    for (const auto& board : _eventAtdnDesc)
        if (board && board->id.value_or("") == id) return board.get();
    return nullptr;
}

void AttendanceViewController::SetEventAttendance(AttendanceType kind) {
    auto& cells = kind == AttendanceType::Event_07 ? _event07ObjList : _event14ObjList;
    // All cells are hidden first so that a shorter board leaves none from an earlier fill: five
    // days on the 7-day board keep the last two cells hidden.
    for (const auto& cell : cells) SetShown(cell, false);
    const auto* board = FindEventBoard(kind);
    if (!board) {
        // Listed under another id, or gone since the last load: nothing to fill.
        engine::Log::Warning(std::string("Attendance: no board for ") + AttendanceViewModel::KindName(kind) +
                             "; its cells stay hidden");
        return;
    }
    if (!board->data) return;
    const auto& days = *board->data;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const auto& day = days[i];
        if (!day) continue;
        // A day's place in the list picks its cell, not its count, so a null entry leaves its own
        // cell hidden. A fifteenth entry on the 14-day board has index 14, finds no cell and is
        // only logged.
        if (i >= cells.size() || !cells[i]) {
            engine::Log::Warning("Attendance: board " + board->id.value_or("") + " has " + std::to_string(days.size()) +
                                 " days, more than its " + std::to_string(cells.size()) + " cells; day " +
                                 std::to_string(day->count) + " is not shown");
            continue;
        }
        auto* cell = cells[i].get();
        SetShown(cells[i], true);
        // Same stamp rule as on the basic board, but here the first-check flag is recorded without
        // starting an animation.
        const bool stamped = board->count >= day->count;
        if (board->count == day->count && !AttendanceViewModel::IsFirstCheck(kind))
            AttendanceViewModel::SetFirstCheck(kind, true);
        cell->SetInfo(day->count, day->reward_count, SpriteOf(*day), day->reward_type == 1, stamped);
    }
}

void AttendanceViewController::SetTexts(AttendanceType kind) {
    SetText(_title, Text("Attendance_Title"));
    SetText(_info1, Text("Attendance_Description_1"));
    if (kind == AttendanceType::Basic) {
        SetText(_info2, Text("Attendance_Description_2"));
        return;
    }
    std::string text = Text("Attendance_Description_3");
    if (const auto* board = FindEventBoard(kind)) {
        // Only the day of the month and the hour are appended: an end on the 15th at 9 o'clock
        // adds " :15", the day word, " 9" and the hour word.
        const sys::DateTime end = QX_Util::GetDateTimeCheck(board->end_date.value_or(""));
        text += " :" + std::to_string(end.Day()) + Text("Common_Day", Skerry::eTextCategory::Common) + " " +
                std::to_string(end.Hour()) + Text("Common_Hour", Skerry::eTextCategory::Common);
    }
    SetText(_info2, text);
}

void AttendanceViewController::ShowView() {
    for (int i = 0; i < static_cast<int>(_ViewObj.size()); ++i)
        SetShown(_ViewObj[i], i == static_cast<int>(_currentAtdnType));
}

// ---------------------------------------------------------------- countdown

void AttendanceViewController::StartCountdown() {
    // Each successful load starts a countdown. Without this stop, the loops of earlier pages would
    // keep writing to the same label.
    StopCoroutine(_coNextAttendanceTime);
    const auto model = _attendanceVm;
    if (!model) return;
    // The times are copied into the coroutine, so a later check-in that changes the model does not
    // disturb a running countdown; the load that follows starts a new one.
    _coNextAttendanceTime = StartCoroutine(NextAttendanceTime(model->endTime, model->currentTime));
}

// Counts from the server's two times of the check-in, not the application's
// clock: the current time advances a second a tick.
engine::Routine AttendanceViewController::NextAttendanceTime(std::string endTime, std::string currentTime) {
    const std::string format = Text("MasterCup_LimitTime", Skerry::eTextCategory::MasterCup);
    const sys::DateTime end = QX_Util::GetDateTimeCheck(endTime);
    sys::DateTime current = QX_Util::GetDateTimeCheck(currentTime);
    // With 90 seconds left the label gets 0 hours and 1 minute. If the end is not after the
    // current time, the loop is skipped and the zeros below are written at once.
    for (sys::TimeSpan remain = end - current; remain.Ticks() > 0; remain = end - current) {
        // Hours and minutes of the span; whole days are not shown.
        SetText(_nextTimeText, sys::Format(format, remain.Hours(), remain.Minutes()));
        current = current.AddSeconds(1);
        co_await engine::WaitForSeconds(1.0f);
    }
    SetText(_nextTimeText, sys::Format(format, "00", "00"));
}

// ---------------------------------------------------------------- buttons

void AttendanceViewController::OnBtnPrevPage() {
    const auto at = std::find(_activatedAtdnList.begin(), _activatedAtdnList.end(), _currentAtdnType);
    if (at == _activatedAtdnList.end() || at == _activatedAtdnList.begin()) return;
    const auto previous = at - 1;
    _currentAtdnType = *previous;
    // Compared before the load starts, because LoadBoard may rebuild _activatedAtdnList and
    // invalidate this iterator. Going back from the second page reaches the first, so the previous
    // button goes off.
    if (previous == _activatedAtdnList.begin()) SetUsable(_pagePrevBtn, false);
    SetAttendanceInfo(_currentAtdnType);
    SetUsable(_pageNextBtn, true);
}

void AttendanceViewController::OnBtnNextPage() {
    const auto at = std::find(_activatedAtdnList.begin(), _activatedAtdnList.end(), _currentAtdnType);
    // Nothing happens on the last page, or when the current kind is not in the list.
    if (at == _activatedAtdnList.end() || at + 1 == _activatedAtdnList.end()) return;
    const auto next = at + 1;
    _currentAtdnType = *next;
    // As in OnBtnPrevPage, the iterator is used up before the load can rebuild the list. The
    // previous button can always go on below, since a page has just been left behind.
    if (next + 1 == _activatedAtdnList.end()) SetUsable(_pageNextBtn, false);
    SetAttendanceInfo(_currentAtdnType);
    SetUsable(_pagePrevBtn, true);
}

void AttendanceViewController::OnBtnReset() {
    // The confirmation may be answered after this page is gone, so the callback holds a reference
    // it can test instead of a bare pointer.
    const engine::Ref<AttendanceViewController> self(this);
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType2, Text("Attendance_PopupMsg_Reset"),
                                  Text("Common_Notify", Skerry::eTextCategory::Common), [self] {
                                      if (auto* page = self.get()) page->StartCoroutine(page->ResetBoard());
                                  });
}

engine::Routine AttendanceViewController::ResetBoard() {
    const auto model = _attendanceVm;
    if (!model) co_return;
    const auto reset = model->RequestBasicAttendanceReset();
    co_await reset;
    if (!reset->IsSuccess()) co_return;
    ReturnBasicCells();
    // A successful reset returns to the first page and runs a full load, which checks in again
    // before it reads the boards.
    _currentAtdnType = AttendanceType::Basic;
    SetAttendanceInfo(AttendanceType::Basic);
}

void AttendanceViewController::OnBtnClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}
