#pragma once
// The mission popup: the stage missions by stage, the daily missions with
// their all-complete reward, and the achievements on two sub-tabs. Daily
// missions and achievements are claimed here; a stage mission opens its
// detail (the stage mission popup), where it is accepted and claimed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "missions/MissionData.h"

struct tb_Stage;
class AtlasImage;
class Popup_Mission;
class MissionStageObj;
class MissionDailyObj;
class MissionAchieveObj;
namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace engine

// The parts every mission cell shows; the three kinds differ in their taps.
class MissionListUnit : public engine::Component {
public:
    static constexpr int kRewardSlots = 3;
    static constexpr int kStatusCount = 4; // one object per eMissionStatus

    engine::Ref<engine::Text> txtTitle, txtName, txtAchieveCount;
    std::vector<engine::Ref<engine::GameObject>> statusObj;
    std::vector<engine::Ref<engine::Button>> btnReward;
    std::vector<engine::Ref<AtlasImage>> rewardIcon;
    std::vector<engine::Ref<engine::RawImage>> rewardBg;
    std::vector<engine::Ref<engine::Text>> rewardCount;
    engine::Ref<engine::Button> btnSelect, btnClaim;
    MissionData::InfoPtr missionDataInfo;
    int count = 0;

    void Awake() override;
    // Title, name, rewards, progress and state of the record.
    void SetData(const MissionData::InfoPtr& info, int position);
    // Progress and state again.
    void Refresh();
    virtual void OnBtnSelect() {}
    virtual void OnBtnReward() {}
    void OnBtnRewardInfo(int slot);

protected:
    virtual bool HidesWaitingNames() const { return false; }

private:
    bool _wired = false;
};

class StageMissionListUnit : public MissionListUnit {
public:
    void OnBtnSelect() override;

protected:
    bool HidesWaitingNames() const override { return true; }
};

class DailyMissionListUnit : public MissionListUnit {
public:
    engine::Ref<MissionDailyObj> missionObj;
    void OnBtnSelect() override;
    void OnBtnReward() override;
};

class AchieveMissionListUnit : public MissionListUnit {
public:
    void OnBtnReward() override;
};

// A sub-tab: a stage of the stage tab or a repeat kind of the achievements.
class MissionTabListUnit : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> txtName;   // one per look
    std::vector<engine::Ref<engine::Button>> buttons; // 0 unselected look, 1 selected
    engine::Ref<engine::GameObject> rewardMark;
    int count = 0;
    bool isSelected = false;

    void Awake() override;
    void SetName(const std::string& name);
    void SetLook(bool selected, bool reward);
    virtual void OnBtnSelect() {}

private:
    bool _wired = false;
};

class StageMissionTabListUnit : public MissionTabListUnit {
public:
    engine::Ref<MissionStageObj> missionStageObj;
    std::shared_ptr<tb_Stage> tbStage;
    void Init(MissionStageObj* tab, const std::shared_ptr<tb_Stage>& row, int position);
    void Refresh();
    void OnBtnSelect() override;
};

class AchieveMissionTabListUnit : public MissionTabListUnit {
public:
    engine::Ref<MissionAchieveObj> missionAchieveObj;
    int repeatInfo = 0;
    void Init(MissionAchieveObj* tab, int repeat, int position);
    void Refresh();
    void OnBtnSelect() override;
};

class MissionStageObj : public Skerry::IBaseUi {
public:
    static constexpr int kTabMoveGapX = -150;

    engine::Ref<Popup_Mission> ui;
    int nowTabStageIndex = 0;
    std::vector<std::shared_ptr<tb_Stage>> tabList;
    std::vector<engine::Ref<StageMissionTabListUnit>> stageMissionTabListUnitList;
    MissionData::InfoList stageMissionList;
    int tabMoveGapX = kTabMoveGapX;
    engine::Ref<engine::GameObject> content, contentTab, cellTemplate, tabTemplate;
    std::vector<engine::Ref<StageMissionListUnit>> cells;

    void Awake() override;
    void Init(Popup_Mission* popup);
    void ShowMission();
    void SetData();
    void OnSelectFromTabSlot(const std::shared_ptr<tb_Stage>& row);
    bool ExistRewardMission() const;

private:
    bool _wired = false;
};

class MissionDailyObj : public Skerry::IBaseUi {
public:
    engine::Ref<Popup_Mission> ui;
    MissionData::InfoPtr allRewardMissionData;
    MissionData::InfoList dailyMissionList;
    std::vector<engine::Ref<DailyMissionListUnit>> dailyMissionListUnitList;
    int completeCount = 0;
    engine::Ref<engine::Text> TextAllCompleteReward, textProgress;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Button> buttonAllCompleteReward;
    engine::Ref<engine::GameObject> content, cellTemplate;

    void Awake() override;
    void Init(Popup_Mission* popup);
    void ShowMission();
    void Refresh();
    void SetProgressInfo();
    void SetData();
    bool ExistRewardMission() const;
    void OnBtnAllCompleteReward();
    void OnCompleteServerMissionReward(const Rivercast::Service::MissionRewardService::ResponseContext& answer);

private:
    bool _wired = false;
};

class MissionAchieveObj : public Skerry::IBaseUi {
public:
    // Sent after an achievement claim: the tab draws itself again.
    struct RefreshAllMessage {};

    engine::Ref<Popup_Mission> ui;
    int nowTabIndex = 0; // kept while the popup object lives
    std::vector<int> tabList;
    std::vector<engine::Ref<AchieveMissionTabListUnit>> achieveMissionTabListUnitList;
    MissionData::InfoList achieveMissionList;
    engine::Ref<engine::GameObject> content, contentTab, cellTemplate, tabTemplate;
    std::vector<engine::Ref<AchieveMissionListUnit>> cells;

    void Awake() override;
    void Init(Popup_Mission* popup);
    void ShowMission();
    void SetData();
    void SelectTab(int repeat);
    void RefreshAll();
    bool ExistRewardMission() const;

private:
    bool _wired = false;
    bool _registered = false;
};

class Popup_Mission : public Rivercast::PopupViewController {
public:
    static constexpr int kTabCount = 3; // stage, daily, achievement (eMissionType)

    engine::Ref<MissionStageObj> missionStageObj;
    engine::Ref<MissionDailyObj> missionDailyObj;
    engine::Ref<MissionAchieveObj> missionAchieveObj;
    std::vector<engine::Ref<engine::GameObject>> rewardMark;
    std::vector<engine::Ref<engine::Button>> tabOff, tabOn;
    engine::Ref<engine::Button> _closeButton;
    int selectMissionType = 0;
    int selectStageMissionTabIndex = 0;

    static void RegisterTemplate();
    // The list order of every tab: claimable first, finished last, ties by
    // mission index.
    static void Sort(MissionData::InfoList& list);

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void SetData();
    void SetNewMark();
    void Refresh() { SetNewMark(); }
    void OnBtnMissionType(int type);
    void OnBtnClose();

private:
    bool _wired = false;
};
