/*
 * Keeps the partners' fishings in step with the server: success steps write each answer into the
 * shared player, item, partner and fish tank models, and the read, cast, result and early-end
 * calls also change the state held here. A load rebuilds stages and fishings together, then
 * derives notices and end timers from them, while a cast adds a single fishing on top. Stages have
 * to be loaded before a timer can be armed, because a timer is tied to the stage found by index.
 * An end timer raises only the stage's notice; the fishing's State stays Fighting until a caller
 * changes it or a new load classifies it again.
 */
#include "partners/PartnerFishingViewModel.h"

#include "data/tables/tb_PartnerFishing.h"
#include "engine/Log.h"
#include "engine/reactive/Observables.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Time.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "items/InventoryViewModel.h"
#include "partners/PartnerViewModel.h"
#include "platform/AdbrixWrapper.h"
#include "platform/PlatformService.h"
#include "player/PlayerViewModel.h"
#include "protocol/records/ProtocolExtension.h"

#include <algorithm>
#include <cstdint>

using namespace Rivercast::Service;

namespace {

// Scheduling and cancelling share this one id, so a cancel reaches whatever this model scheduled
// last.
constexpr int kPushId = static_cast<int>(Skerry::QX_Enum::ePushId::CompletePartnerFishing);

// Seconds from now to the fishing's end, negative once past. An end time that
// does not parse counts as already past: the shared parser would read it as
// "now", which the strict test below never finds negative, leaving the
// fishing running for ever.
double SecondsLeft(const Param::PartnerBitingInfo& info) {
    if (!info.end_time || !sys::DateTime::TryParse(*info.end_time)) return -1.0;
    return (ProtocolExtension::GetEndTime(info) - QX_Time::GetNowDateTime()).TotalSeconds();
}

// The clamp comes before the cast because converting a double outside the int range is undefined.
// The cast drops the fraction: 90.9 becomes 90 and 0.4 becomes 0.
int WholeSeconds(double seconds) { return static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX)); }

// The success steps of put, sell and bowl share the player, the items and
// the partner bag; "drop_currencies" and "drop_gifts" are not applied.
template <class Response>
void ApplyCatchAnswer(const Response& r) {
    if (r.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*r.player);
    if (r.drop_items) Rivercast::GameIoc::InventoryViewModel()->UpdateItems(*r.drop_items, 1);
    // A missing list is passed on as an empty one, so AddItems runs for every answer, unlike the
    // two guarded updates above.
    Rivercast::GameIoc::PartnerViewModel()->AddItems(
        r.drop_partner_invens.value_or(std::vector<Ptr<Param::PartnerInven>>{}), true);
}

void ApplyPartner(const Ptr<Param::Partner>& partner) {
    if (partner) Rivercast::GameIoc::PartnerViewModel()->ReplacePartner(*partner, false);
}

} // namespace

PartnerFishingViewModel::PartnerFishingViewModel() = default;

// The timer callbacks capture a raw this, so none may outlive the model.
PartnerFishingViewModel::~PartnerFishingViewModel() {
    for (auto& [desc, timer] : _timerDisposables) timer.Dispose();
}

PartnerReadBitingService::Handle PartnerFishingViewModel::RequestFishing() {
    // The answer keeps the view model alive, as it is applied even when the
    // container was renewed meanwhile.
    return PartnerReadBitingService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const PartnerReadBitingService::ResponseContext& reply) {
            // An answer without a list counts as an empty one: it clears the fishings and cancels
            // the notification.
            UpdateFishing(reply.biting_info.value_or(std::vector<BitingInfoPtr>{}));
        });
}

PartnerFishingCastingService::Handle PartnerFishingViewModel::RequestFishingCasting(int stageIndex, int partnerIndex,
                                                                                   int hookMultiple) {
    auto service = PartnerFishingCastingService::Spawn();
    service->Context->stage_idx = stageIndex;
    service->Context->partner_idx = partnerIndex;
    service->Context->hook_multiple = hookMultiple;
    return service->Request(true)->OnSuccess(
        [this, stageIndex, keep = weak_from_this().lock()](const PartnerFishingCastingService::ResponseContext& r) {
            if (r.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*r.player);
            // The player's record above has already been applied at this point, so a missing
            // fishing only skips the list, the timer, the notification and the tracking.
            if (!r.biting_info) {
                engine::Log::Error("/partner/fishing: the answer has no fishing; nothing is added");
                return;
            }
            auto desc = std::make_shared<PartnerFishingFightingDesc>();
            desc->StageIndex = stageIndex;
            desc->State = PartnerFishingFightingState::Fighting;
            desc->BitingInfo = r.biting_info;
            // The fishing has to be in the list, not just have a timer: RegisterFightingNotice
            // later drops all timers and arms them again from the list alone.
            _fightingDescList.push_back(desc);
            RegisterFightingTimer(desc);
            RenewNotificationAfterCast(desc);
            Skerry::QX_App::AnalyseTracklet("partner_fishing");
        });
}

PartnerFishingResultService::Handle PartnerFishingViewModel::RequestFishingResult(const FightingPtr& desc) {
    auto service = PartnerFishingResultService::Spawn();
    service->Context->idx = desc && desc->BitingInfo ? desc->BitingInfo->idx : 0;
    return service->Request(true)->OnSuccess(
        [this, desc, keep = weak_from_this().lock()](const PartnerFishingResultService::ResponseContext&) {
            // The comparison is by pointer, so only this very object is removed; a fishing
            // obtained before a reload matches nothing in the new list.
            std::erase(_fightingDescList, desc);
            UpdateStageNotice(); // its timers are armed again from the list, without this one
        });
}

PartnerFishingEndService::Handle PartnerFishingViewModel::RequestFishingImmediateComplete(const FightingPtr& desc,
                                                                                         int costType) {
    auto service = PartnerFishingEndService::Spawn();
    service->Context->idx = desc && desc->BitingInfo ? desc->BitingInfo->idx : 0;
    service->Context->cost_check = costType;
    return service->Request(true)->OnSuccess(
        [this, desc, keep = weak_from_this().lock()](const PartnerFishingEndService::ResponseContext& r) {
            if (r.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*r.player);
            if (!desc) return;
            if (desc->BitingInfo) desc->BitingInfo->timepassing = true;
            // The notice is set directly because UpdateStageNotice looks only for fishings in
            // Result, and this one's State has not been moved there yet.
            if (const auto stage = GetFishingStage(desc->StageIndex))
                stage->Notice.SetValue(true);
            else
                engine::Log::Error("Partner fishing on stage " + std::to_string(desc->StageIndex) +
                                   ": no partner fishing stage, no notice to set");
            // Left armed, the timer would still fire at the original end time and raise the notice
            // a second time.
            UnregisterFightingTimer(desc.get());
        });
}

// Put, sell and bowl leave the fishing list and its timers alone; an entry leaves the list through
// RequestFishingResult or a reload. Their success steps use no member of this class.
PartnerFishingPutService::Handle PartnerFishingViewModel::RequestFishingPut(int fishingId) {
    auto service = PartnerFishingPutService::Spawn();
    service->Context->idx = fishingId;
    return service->Request(true)->OnSuccess(
        [keep = weak_from_this().lock()](const PartnerFishingPutService::ResponseContext& r) {
            ApplyCatchAnswer(r);
            ApplyPartner(r.partner_status);
            if (r.fish)
                if (auto tank = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>())
                    tank->AddHaveFish(*r.fish);
        });
}

PartnerSellCaughtFishService::Handle PartnerFishingViewModel::RequestFishingSell(int fishingId) {
    auto service = PartnerSellCaughtFishService::Spawn();
    service->Context->idx = fishingId;
    return service->Request(true)->OnSuccess(
        [keep = weak_from_this().lock()](const PartnerSellCaughtFishService::ResponseContext& r) {
            ApplyCatchAnswer(r);
            ApplyPartner(r.partner_status);
        });
}

PartnerFishBowlAddService::Handle PartnerFishingViewModel::RequestFishingAddBowl(int fishingId, int partnerIndex,
                                                                                int fishBowlId) {
    auto service = PartnerFishBowlAddService::Spawn();
    service->Context->idx = fishingId;
    service->Context->partner_idx = partnerIndex;
    service->Context->fishbowl_id = fishBowlId;
    return service->Request(true)->OnSuccess(
        [keep = weak_from_this().lock()](const PartnerFishBowlAddService::ResponseContext& r) {
            ApplyCatchAnswer(r);
            if (r.user_fishbowl) Rivercast::GameIoc::PartnerViewModel()->ReplaceFishbowl(*r.user_fishbowl);
            ApplyPartner(r.partner_status);
        });
}

// Replaces both lists with new objects, so stages and fishings handed out earlier no longer belong
// to the model and get no further updates from it.
void PartnerFishingViewModel::UpdateFishing(const std::vector<BitingInfoPtr>& allBitings) {
    _fishingStageList.clear();
    _fightingDescList.clear();

    // One stage per StageIndex, at the place of its first row, with the
    // largest multiple of its last row.
    std::vector<int> stageOrder;
    for (const auto& row : tb_PartnerFishing::Manager)
        if (std::find(stageOrder.begin(), stageOrder.end(), row->StageIndex) == stageOrder.end())
            stageOrder.push_back(row->StageIndex);

    // Cancelled before the scan because a load without a running fishing schedules nothing, and
    // the earlier notification would otherwise stay pending.
    CancelNotification();
    int delay = 0;
    for (const auto& info : allBitings) {
        if (!info) continue;
        auto desc = std::make_shared<PartnerFishingFightingDesc>();
        desc->StageIndex = info->stage_idx;
        desc->BitingInfo = info;
        const double left = SecondsLeft(*info);
        // The test is strict: exactly 0 seconds left still counts as Fighting, and its timer then
        // fires at the next frame. A set timepassing means Result however much time is left.
        if (left < 0.0 || info->timepassing) {
            desc->State = PartnerFishingFightingState::Result;
        } else {
            desc->State = PartnerFishingFightingState::Fighting;
            // One notification covers all running fishings, at the latest end: with 45.7 and 120.2
            // seconds left the delay goes from 45 to 120.
            delay = std::max(delay, WholeSeconds(left));
        }
        _fightingDescList.push_back(std::move(desc));
    }
    // A fishing with less than one second left truncates to 0 and gets no notification of its own.
    if (delay > 0) ScheduleNotification(delay);

    for (int stageIndex : stageOrder) {
        auto stage = std::make_shared<PartnerFishingStageDesc>();
        stage->Stage = tb_Stage::Manager.GetItemByIndex(stageIndex);
        // A stage without a table row stays in the list with a hook cost of 0, but GetFishingStage
        // skips it, so its fishings get no end timer.
        if (!stage->Stage) engine::Log::Error("Partner fishing stage " + std::to_string(stageIndex) + ": no stage row");
        stage->CostHook = stage->Stage ? stage->Stage->CostHook : 0;
        stage->HookMaxMultiple = tb_PartnerFishing::Manager.GetHookMaxMultiple(stageIndex);
        _fishingStageList.push_back(std::move(stage));
    }
    // Runs last because the notices are computed from the finished fishing list and the timers
    // look up their stages in the finished stage list.
    UpdateStageNotice();
}

PartnerFishingViewModel::StagePtr PartnerFishingViewModel::GetFishingStage(int stageIndex) const {
    for (const auto& stage : _fishingStageList)
        if (stage->Stage && stage->Stage->Index == stageIndex) return stage;
    return nullptr;
}

std::vector<PartnerFishingViewModel::FightingPtr> PartnerFishingViewModel::GetFightingList(int stageIndex) const {
    // Both branches return a copy of the list, so a caller can keep iterating while an answer
    // changes the model; the fishings themselves are shared.
    if (stageIndex == -1) return _fightingDescList;
    std::vector<FightingPtr> found;
    for (const auto& desc : _fightingDescList)
        if (desc->StageIndex == stageIndex) found.push_back(desc);
    return found;
}

// Fishings in Null or Casting are left out here, whereas GetUsedRodAmount counts every entry
// whatever its state.
int PartnerFishingViewModel::GetFightingCount(int stageIndex) const {
    return static_cast<int>(std::count_if(_fightingDescList.begin(), _fightingDescList.end(), [&](const auto& d) {
        return d->StageIndex == stageIndex &&
               (d->State == PartnerFishingFightingState::Fighting || d->State == PartnerFishingFightingState::Result);
    }));
}

PartnerFishingViewModel::FightingPtr PartnerFishingViewModel::GetFightingDesc(int bitingIndex) const {
    for (const auto& desc : _fightingDescList)
        if (desc->BitingInfo && desc->BitingInfo->idx == bitingIndex) return desc;
    return nullptr;
}

void PartnerFishingViewModel::UpdateStageNotice() {
    for (const auto& stage : _fishingStageList) {
        const int index = stage->Stage ? stage->Stage->Index : 0;
        const bool waiting = std::any_of(_fightingDescList.begin(), _fightingDescList.end(), [&](const auto& d) {
            return d->StageIndex == index && d->State == PartnerFishingFightingState::Result;
        });
        // This overwrites a true set earlier by an end timer. For a fishing past its end but still
        // in Fighting the notice drops to false here, and the timer armed again below, due at
        // once, raises it at the next frame.
        stage->Notice.SetValue(waiting);
    }
    RegisterFightingNotice();
}

void PartnerFishingViewModel::RegisterFightingNotice() {
    // Everything is cancelled first, so no timer remains for a fishing that has left the list, and
    // no key of a replaced fishing stays in the map.
    for (auto& [desc, timer] : _timerDisposables) timer.Dispose();
    _timerDisposables.clear();
    // Arming a timer changes only the timer map, never the list being walked here.
    for (const auto& desc : _fightingDescList)
        if (desc->State == PartnerFishingFightingState::Fighting) RegisterFightingTimer(desc);
}

void PartnerFishingViewModel::RegisterFightingTimer(const FightingPtr& desc) {
    if (!desc || !desc->BitingInfo) return;
    // The stage is looked up once, when the timer is armed. A fishing on a
    // stage partners cannot fish on has no notice to set: no timer.
    const auto stage = GetFishingStage(desc->StageIndex);
    if (!stage) {
        engine::Log::Error("Partner fishing " + std::to_string(desc->BitingInfo->idx) + " on stage " +
                           std::to_string(desc->StageIndex) + ": no partner fishing stage; no end timer");
        return;
    }
    // A fishing has at most one timer; overwriting the map entry without this step would lose the
    // handle of the one already running.
    UnregisterFightingTimer(desc.get());
    // A due time already past fires at the next frame.
    const double due = std::max(0.0, SecondsLeft(*desc->BitingInfo));
    // The address serves only as a map key and is not dereferenced by the callback, so the fishing
    // may be gone when the timer fires. The stage is held weakly, so a reload can release it; the
    // notice is then skipped.
    const PartnerFishingFightingDesc* key = desc.get();
    std::weak_ptr<PartnerFishingStageDesc> weakStage = stage;
    _timerDisposables[key] = engine::Observables::Timer(due, engine::TimerTime::Unscaled)
                                 .Subscribe([this, key, weakStage](const std::int64_t&) {
                                     if (const auto s = weakStage.lock()) s->Notice.SetValue(true);
                                     // The fired timer removes its own entry, which keeps
                                     // TimerCount to the timers still pending.
                                     UnregisterFightingTimer(key);
                                 });
}

void PartnerFishingViewModel::UnregisterFightingTimer(const PartnerFishingFightingDesc* desc) {
    const auto it = _timerDisposables.find(desc);
    if (it == _timerDisposables.end()) return;
    // The handle is copied out and its entry erased before Dispose, so the map is already
    // consistent while the timer is torn down. This matters because the method is also called from
    // inside the timer's own callback.
    const engine::Disposable timer = it->second;
    _timerDisposables.erase(it);
    timer.Dispose();
}

void PartnerFishingViewModel::CancelNotification() {
    // The recorded delay follows the model's decision, not the device: it is cleared here and set
    // in ScheduleNotification even when there is no push wrapper.
    _notificationDelay.reset();
    if (auto* push = Skerry::PlatformService::Adbrix()) push->UnregisterLocalPush(kPushId);
}

void PartnerFishingViewModel::ScheduleNotification(int delaySeconds) {
    _notificationDelay = delaySeconds;
    if (auto* push = Skerry::PlatformService::Adbrix())
        push->RegisterLocalPush(
            Skerry::QX_Localization::Instance().GetText("Push_PartnerFishing_End", Skerry::eTextCategory::Push),
            delaySeconds, kPushId);
}

// Needs a fishing with biting info, which the cast's success step has checked. With running
// fishings ending in 300 and 600 seconds and a new one in 450, the notification is set for 600.
void PartnerFishingViewModel::RenewNotificationAfterCast(const FightingPtr& added) {
    CancelNotification();
    // The latest end among the new fishing and the running ones; a later end
    // replaces the candidate only when strictly later.
    FightingPtr latest = added;
    for (const auto& desc : _fightingDescList) {
        // The new fishing is in the list too, but comparing it with itself can only select the
        // same object.
        if (desc->State != PartnerFishingFightingState::Fighting || !desc->BitingInfo) continue;
        if (SecondsLeft(*desc->BitingInfo) > SecondsLeft(*latest->BitingInfo)) latest = desc;
    }
    // Unlike a load, the delay is not tested against 0.
    ScheduleNotification(WholeSeconds(SecondsLeft(*latest->BitingInfo)));
}
