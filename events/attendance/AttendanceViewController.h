#pragma once
// The attendance popup: today's check-in and the boards it stamps. Every
// load, at opening and at each page change, checks in and reads the boards
// again on the server; a failed answer stops the load and the popup keeps
// what it showed. The basic board is a list of day cells from the popup's
// own pool; the 7-day and 14-day event boards have fixed cells. Today's new
// stamp of the basic board plays its animation once (a stored flag says it
// was shown); the countdown runs from the server's two times of the last
// check-in to the end of the attendance day.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/AttendanceViewModel.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

class AtlasImage;
class SimpleBlueprintPool;

// One day cell.
class AttendanceBaseItemViewController : public engine::Component {
public:
    engine::Ref<engine::Text> _textIndex, _textCount;
    engine::Ref<AtlasImage> _Img;
    engine::Ref<engine::GameObject> _specialObj, _rewardedCheckObj;
    engine::Ref<engine::Animator> _animator;

    AttendanceBaseItemViewController() = default;
    // A copy finds its own widgets when it wakes.
    AttendanceBaseItemViewController(const AttendanceBaseItemViewController& other) : engine::Component(other) {}

    void Awake() override;
    engine::Animator* Animator() const { return _animator.get(); }
    // The day and the reward count as text, the icon's sprite, the special
    // mark and the stamp.
    void SetInfo(int day, int rewardCount, const std::string& spriteName, bool special, bool stamped);

private:
    bool _wired = false;
};

class AttendanceViewController : public Rivercast::PopupViewController {
public:
    // The fixed cells of the event boards.
    static constexpr int kEvent07Cells = 7;
    static constexpr int kEvent14Cells = 14;
    static constexpr int kBoardKinds = 3; // one view per AttendanceType

    engine::Ref<engine::Button> _pagePrevBtn, _pageNextBtn, _pageCloseBtn, _resetBtn, _blindBtn;
    engine::Ref<engine::Text> _title, _info1, _info2, _nextTimeText;
    engine::Ref<engine::Transform> _Content;
    engine::Ref<engine::GameObject> _attendanceObj;
    std::vector<engine::Ref<engine::GameObject>> _ViewObj;
    std::vector<engine::Ref<AttendanceBaseItemViewController>> _event07ObjList, _event14ObjList;
    std::shared_ptr<AttendanceViewModel> _attendanceVm;
    std::shared_ptr<AttendanceViewModel::BasicBoard> _basicAtdncDesc;
    std::vector<std::shared_ptr<AttendanceViewModel::EventBoard>> _eventAtdnDesc;
    AttendanceType _currentAtdnType = AttendanceType::Basic;
    std::vector<AttendanceType> _activatedAtdnList{AttendanceType::Basic};

    // The popup's view template ("Blueprints/0_Pool/Ui/Popup/Popup_Attendance").
    static void RegisterTemplate();

    AttendanceViewController();
    ~AttendanceViewController() override;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override;

    void Init();
    // Checks in, reads the boards and shows the board of that kind.
    void SetAttendanceInfo(AttendanceType kind);

    void OnBtnPrevPage();
    void OnBtnNextPage();
    void OnBtnReset();
    void OnBtnClose();

    // The day cells of the basic board now shown, in order.
    std::vector<AttendanceBaseItemViewController*> BasicCells() const;

private:
    engine::Routine LoadBoard(AttendanceType kind);
    engine::Routine ResetBoard();
    engine::Routine NextAttendanceTime(std::string endTime, std::string currentTime);
    void ReturnBasicCells();
    void SetBasicAttendance();
    void SetEventAttendance(AttendanceType kind);
    void SetTexts(AttendanceType kind);
    void ShowView();
    void StartCountdown();
    const AttendanceViewModel::EventBoard* FindEventBoard(AttendanceType kind) const;

    std::unique_ptr<SimpleBlueprintPool> _pool;
    engine::RoutineHandle _coNextAttendanceTime;
    bool _wired = false;
};
