#pragma once
// The partner fishing popup: a list of the stages partners fish on and, for
// the focused stage, one slot cell per running or finished fishing and then
// one casting cell for a new fishing. A slot cell casts, counts down, pays to
// finish at once and collects a result, which the result popup shows. The
// model (PartnerFishingViewModel) is filled before the popup opens.
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/tb_Partner.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "framework/screens/PopupViewController.h"
#include "partners/PartnerFishingViewModel.h"
#include "partners/model/PartnerDesc.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
} // namespace engine

class ListUnitTierLocked;
class SimpleBlueprintPool;
class PartnerFishingFishingListItem;
class PartnerFishingStageListItem;

class PartnerFishingViewController : public Rivercast::PopupViewController {
public:
    // A stage cell was tapped.
    struct ChangeStageMessage {
        std::shared_ptr<tb_Stage> Stage;
        engine::Ref<PartnerFishingStageListItem> ListItem;
    };
    // The result popup closed: its slot cell leaves the list.
    struct FinishFishingMessage {
        engine::Ref<PartnerFishingFishingListItem> ListItem;
    };
    // A cast succeeded: a new casting cell follows.
    struct CastingMessage {};
    // A cast or a finish-now succeeded: the header counts again.
    struct RefreshMessage {};

    engine::Ref<engine::Text> _descriptionText, _hookText, _ticketText, _rodText;
    engine::Ref<engine::Button> _closeButton, _blindButton, _buyHookButton, _buyRodButton, _buyTicketButton,
        _allCastingButton;
    engine::Ref<engine::Transform> _stageGrid, _fishingGrid;
    engine::Ref<engine::GameObject> _stageTemplate, _fishingTemplate;

    static void RegisterTemplate();

    PartnerFishingViewController();
    ~PartnerFishingViewController() override;

    void Awake() override;
    void OnDestroy() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;

    void OnClickClose();
    void UpdateInformation();
    void SetFirstStageList();
    void SetFishingList(int stageIndex);
    void AddFishing(const PartnerFishingViewModel::FightingPtr& fishing, const PartnerFishingViewModel::StagePtr& stage,
                    std::shared_ptr<tb_Partner> partner, PartnerFishingFightingState state);
    void MakeTempFishingListItem();
    void RefreshFishingCount();
    void DeleteFishing(const FinishFishingMessage& message);
    void ChangeStage(const ChangeStageMessage& message);

    const std::vector<engine::Ref<PartnerFishingStageListItem>>& StageCells() const { return _stageItems; }
    const std::vector<engine::Ref<PartnerFishingFishingListItem>>& FishingCells() const { return _fishingItems; }
    int SelectedStageIndex() const { return _selectedStageIndex; }

private:
    void OpenShop(int shopType, int tabType);

    std::unique_ptr<SimpleBlueprintPool> _stagePool, _fishingPool;
    std::vector<engine::Ref<PartnerFishingStageListItem>> _stageItems;
    std::vector<engine::Ref<PartnerFishingFishingListItem>> _fishingItems;
    int _selectedStageIndex = 0;
    std::function<void()> _didOk;
    std::shared_ptr<PartnerFishingViewModel> _viewModel;
    engine::CompositeDisposable _messages;
    bool _wired = false;
};

// One stage cell.
class PartnerFishingStageListItem : public engine::Component {
public:
    engine::Ref<engine::Text> _nameText, _countText;
    engine::Ref<engine::Image> _thumbnail;
    engine::Ref<engine::GameObject> _selectObject, _noticeObject;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<ListUnitTierLocked> _tierLock;

    PartnerFishingStageListItem() = default;
    // A copy finds its own widgets when it wakes.
    PartnerFishingStageListItem(const PartnerFishingStageListItem& other) : engine::Component(other) {}

    void Awake() override;
    void OnDestroy() override;

    void Setup(PartnerFishingViewModel::StagePtr stageDesc, int fightingCount);
    void SetFocus(bool on);
    bool Selected() const;
    std::shared_ptr<tb_Stage> StageRecord() const { return _desc ? _desc->Stage : nullptr; }
    void UpdateFishingCount(int count);
    void UpdateNotice(bool on);
    const PartnerFishingViewModel::StagePtr& Desc() const { return _desc; }

private:
    void OnClickSelect();

    PartnerFishingViewModel::StagePtr _desc;
    engine::CompositeDisposable _subscriptions;
    bool _wired = false;
};

// One slot cell: casting, fighting or result.
class PartnerFishingFishingListItem : public engine::Component {
public:
    engine::Ref<engine::RawImage> _partnerThumbnail;
    engine::Ref<engine::GameObject> _castingPanel, _fightingPanel, _resultPanel;
    // Casting.
    engine::Ref<engine::Text> _partnerNameText, _partnerEffectText, _hookCostText;
    engine::Ref<engine::Button> _changePartnerButton, _upButton, _downButton, _castButton;
    // Fighting.
    engine::Ref<engine::Text> _stateText, _timeText, _coralText;
    engine::Ref<engine::GameObject> _ticketIcon, _coralIcon;
    engine::Ref<engine::Button> _finishNowButton;
    // Result.
    engine::Ref<engine::Text> _resultText;
    engine::Ref<engine::Button> _resultButton;

    PartnerFishingFishingListItem() = default;
    PartnerFishingFishingListItem(const PartnerFishingFishingListItem& other) : engine::Component(other) {}

    void Awake() override;
    void OnDestroy() override;

    void Setup(PartnerFishingViewModel::FightingPtr fightingDesc, PartnerFishingViewModel::StagePtr stageDesc,
               std::shared_ptr<tb_Partner> partnerRecord, PartnerFishingFightingState state);
    PartnerFishingFightingState GetState() const;
    void ChangeState(PartnerFishingFightingState state);
    // The time left as text; false once it switched the cell to Result.
    bool CountdownRemainingTime();

    void OnClickUp();
    void OnClickDown();
    void OnClickChangePartner();
    void OnClickCasting();
    void OnClickFinishNow();
    void OnClickResult();

    const PartnerFishingViewModel::FightingPtr& FightingDesc() const { return _fightingDesc; }
    int HookMultiple() const { return _hookMultiple; }
    const std::shared_ptr<tb_Partner>& PartnerRecord() const { return _partnerRecord; }

    // "{0:00}:{1:00}:{2:00}" of the hours within the day, minutes and seconds.
    static std::string RemainingText(const sys::TimeSpan& remaining);

private:
    void RefreshPartner();
    engine::Routine Casting();
    engine::Routine FinishNow();
    engine::Routine CollectResult();

    PartnerFishingViewModel::FightingPtr _fightingDesc;
    PartnerFishingViewModel::StagePtr _desc;
    std::shared_ptr<tb_Partner> _partnerRecord;
    std::vector<std::shared_ptr<PartnerDesc>> _partnerArray;
    int _selectedPartnerArrayIndex = 0;
    int _hookMultiple = 1;
    engine::Disposable _countdown, _needleText;
    std::shared_ptr<PartnerFishingViewModel> _viewModel;
    bool _wired = false;
};
