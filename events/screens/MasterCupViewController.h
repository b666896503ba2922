#pragma once
// The master cup page: the contests of the schedule as units, the selected
// contest's detail (cup, fish, remaining time, the player's standing, a news
// line, an explanation of the cup type) and its actions: enter the contest,
// its ranking, its result, its reward tiers and help.
//
// The schedule is the master cup model's; the page keeps only the index of
// the selected entry and the running countdown. Every show reloads the
// schedule; a failed load keeps the last units. The buttons act on the entry
// at the selected index, if the list has one: an answer refills the list in
// place, so no pointer into it is kept.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/mastercup/MasterCupScheduleDesc.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

class AtlasImage;
class MasterCupUnitViewController;
class MasterCupViewModel;

class MasterCupViewController : public Skerry::IBaseUi {
public:
    // The detail panel.
    struct MasterCupInfo {
        engine::Ref<engine::Text> MasterCupName;
        engine::Ref<AtlasImage> FishImage;
        engine::Ref<engine::Text> FishName;
        engine::Ref<engine::Text> RemainTime;
        engine::Ref<engine::Button> RewardBtn;
        engine::Ref<engine::Button> EnterBtn;
        engine::Ref<engine::Button> ResultBtn;
        engine::Ref<engine::Button> RankingViewBtn;
        engine::Ref<engine::Button> HelpBtn;
        engine::Ref<engine::Text> MentionInfo;
        engine::Ref<engine::Text> NewsInfo;
        engine::Ref<engine::Text> CupExplanation;
    };
    MasterCupInfo masterCupInfo;
    engine::Ref<engine::Transform> unitContainer;
    engine::Ref<engine::GameObject> unitTemplate;
    std::shared_ptr<MasterCupViewModel> model;
    int selectIndex = 0;

    // The page's view template ("Blueprints/0_Pool/Ui/Page/MasterCup_Ui").
    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::IBaseUi::Show;
    void Hide() override;
    void OnForeground(const std::string& closedName) override;
    void OnBackKey() override;

    void Init();
    void SetUiTitle();
    void SetMasterCupInfo() { SetMaseterCupUnitList(); }
    void SetMaseterCupUnitList();
    // The unit taking the selection: the one that had it hides its mark;
    // the same unit again changes nothing.
    void RegisteredCallbackNonSelected(MasterCupUnitViewController& unit);
    void SetMasterCupDetailInfo(int index);

    void ButtonReward();
    void ButtonEnterGame();
    void ButtonResult();
    void ButtonRankingView();
    void ButtonHelp() {}

    // The schedule the units were made from (the model's after a load).
    const std::vector<std::shared_ptr<MasterCupScheduleDesc>>& ScheduleList() const;
    // The entry at the selected index, or null.
    std::shared_ptr<MasterCupScheduleDesc> SelectedEntry() const;

private:
    engine::Routine RequestMasterCupAllInfo();
    engine::Routine ReqeustMasterCupJoinToGame(MasterCupScheduleDesc entry);
    engine::Routine ReqeustMasterCupRankingResult(int idx);
    engine::Routine ReqeustMasterCupRankingReward(int idx);
    engine::Routine RemainTimeCountdown(MasterCupStatus status, std::string endDate);
    void SetMentionInfo(const MasterCupScheduleDesc& entry);
    void SetNewsInfo();
    void SetButtons(MasterCupStatus status);
    void SetExplanation(Skerry::QX_Enum::eMasterCupType type);
    void ClearUnits();

    std::vector<std::shared_ptr<MasterCupScheduleDesc>> _emptyList;
    std::shared_ptr<MasterCupViewModel> _listModel; // whose schedule the units show
    engine::Ref<MasterCupUnitViewController> _selectedUnit;
    engine::RoutineHandle _countdown;
    bool _wired = false;
};
