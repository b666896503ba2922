#pragma once
// The view model of the partners' own fishing: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// Partners fish on a stage while the player does something else; the server
// decides the catch, the end time and the costs. This model keeps the stages
// partners can fish on, every running or uncollected fishing, one end timer
// per running fishing (which marks its stage's notice when it fires), and the
// hook cost of the cast being prepared. The running and finished fishings are
// fetched before the partner fishing popup opens (the navigation's data
// pre-request of "Popup_PartnerFishing").
//
// End times are compared with QX_Time::GetNowDateTime (the device's local
// clock that ignores time changes), not with the server clock.
#include "data/tables/tb_Stage.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "protocol/services/PartnerServices.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

enum class PartnerFishingFightingState { Null = 0, Casting = 1, Fighting = 2, Result = 3 };

// A stage where partners can fish.
struct PartnerFishingStageDesc {
    std::shared_ptr<tb_Stage> Stage;
    int CostHook = 0;        // hooks per multiple
    int HookMaxMultiple = 0; // the largest multiple allowed
    // A finished fishing waits to be collected on this stage.
    engine::ReactiveProperty<bool> Notice{false};
};

// A running or finished, uncollected fishing.
struct PartnerFishingFightingDesc {
    int StageIndex = 0;
    std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo> BitingInfo;
    PartnerFishingFightingState State = PartnerFishingFightingState::Null;
};

class PartnerFishingViewModel : public std::enable_shared_from_this<PartnerFishingViewModel> {
public:
    using BitingInfoPtr = std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo>;
    using StagePtr = std::shared_ptr<PartnerFishingStageDesc>;
    using FightingPtr = std::shared_ptr<PartnerFishingFightingDesc>;

    PartnerFishingViewModel();
    ~PartnerFishingViewModel();
    PartnerFishingViewModel(const PartnerFishingViewModel&) = delete;
    PartnerFishingViewModel& operator=(const PartnerFishingViewModel&) = delete;

    // Requests. Each sends with the loading indicator on and registers only a
    // success step: a failed call shows the pipeline's result-code popup and
    // changes nothing here.

    // "/partner/readfishing"; the answer's fishings go to UpdateFishing.
    Rivercast::Service::PartnerReadBitingService::Handle RequestFishing();
    // "/partner/fishing": the player's record, a new running fishing with its
    // end timer, the notification renewed, "partner_fishing" tracked.
    Rivercast::Service::PartnerFishingCastingService::Handle RequestFishingCasting(int stageIndex, int partnerIndex,
                                                                                  int hookMultiple);
    // "/partner/fishingrewardresult": the fishing leaves the list, the stage
    // notices are recomputed. The answer is the caller's to show.
    Rivercast::Service::PartnerFishingResultService::Handle RequestFishingResult(const FightingPtr& desc);
    // "/partner/fishingend" with "cost_check" 1 (a ticket) or 0 (coral): the
    // player's record, `timepassing` set, the stage's notice on, the timer
    // cancelled. The calling cell moves the fishing to Result.
    Rivercast::Service::PartnerFishingEndService::Handle RequestFishingImmediateComplete(const FightingPtr& desc,
                                                                                        int costType);
    // "/partner/put": the catch goes to the fish tank.
    Rivercast::Service::PartnerFishingPutService::Handle RequestFishingPut(int fishingId);
    // "/partner/sell".
    Rivercast::Service::PartnerSellCaughtFishService::Handle RequestFishingSell(int fishingId);
    // "/partner/bowlinput": the catch goes to a partner's fish bowl.
    Rivercast::Service::PartnerFishBowlAddService::Handle RequestFishingAddBowl(int fishingId, int partnerIndex,
                                                                               int fishBowlId);

    // Rebuilds the stages and the fishings from the server's list, arms the
    // end timers and schedules the notification of the fishing that ends last.
    void UpdateFishing(const std::vector<BitingInfoPtr>& allBitings);

    // Queries.
    std::vector<StagePtr> GetFishingStages() const { return _fishingStageList; }
    StagePtr GetFishingStage(int stageIndex) const;
    // Every fishing for -1, else those of the stage, in list order.
    std::vector<FightingPtr> GetFightingList(int stageIndex) const;
    // Fishings of the stage running or finished.
    int GetFightingCount(int stageIndex) const;
    FightingPtr GetFightingDesc(int bitingIndex) const;
    // Every fishing holds a partner rod until its result is collected.
    int GetUsedRodAmount() const { return static_cast<int>(_fightingDescList.size()); }

    // The hook cost of the cast being prepared (multiple times the stage's
    // CostHook), written and shown by the popup's cells.
    engine::ReactiveProperty<int>& NeedleCount() { return _needleCount; }

    // For each stage, whether some fishing of it is in Result; then the end
    // timers are armed again.
    void UpdateStageNotice();

    // The delay in seconds of the last scheduled end-of-fishing notification,
    // none while none is scheduled (the device's push wrapper drops it).
    std::optional<int> LastNotificationDelay() const { return _notificationDelay; }
    // End timers running.
    std::size_t TimerCount() const { return _timerDisposables.size(); }

private:
    void RegisterFightingNotice();
    void RegisterFightingTimer(const FightingPtr& desc);
    void UnregisterFightingTimer(const PartnerFishingFightingDesc* desc);
    void CancelNotification();
    void ScheduleNotification(int delaySeconds);
    void RenewNotificationAfterCast(const FightingPtr& added);

    std::vector<StagePtr> _fishingStageList;
    std::vector<FightingPtr> _fightingDescList;
    std::map<const PartnerFishingFightingDesc*, engine::Disposable> _timerDisposables;
    engine::ReactiveProperty<int> _needleCount{0};
    std::optional<int> _notificationDelay;
};
